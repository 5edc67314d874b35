/*
 * Turns plain text or a small HTML subset into a flat list of styled runs, with line breaks as
 * runs of their own. Both paths feed a builder that merges neighbouring text of equal style and
 * holds back the break owed after a paragraph. The HTML scan collects decoded text until a tag or
 * newline, flushes it in the style on top of a stack, and then lets the tag change that stack or
 * break the line.
 */
#include "platform/text_html.h"

#include <cctype>
#include <cstdlib>

namespace {

struct Style {
  uint32_t color;
  bool bold;
  std::string href;
};

struct Builder {
  std::vector<TextRun> runs;
  bool pending_break = false;  // a paragraph ended; the next content starts a new line

  void newline() {
    pending_break = false;
    runs.push_back({"\n", 0xFFFFFF, true, {}});
  }
  // Empty text returns before the owed break is looked at, so flushing nothing cannot add a line.
  void text(const std::string& t, const Style& s) {
    if (t.empty()) return;
    if (pending_break) newline();
    if (!runs.empty()) {
      TextRun& last = runs.back();
      // A newline run must stay exactly "\n", since layout recognises breaks by that text; nothing
      // is merged into it.
      if (last.text != "\n" && last.color == s.color && last.bold == s.bold && last.href == s.href) {
        last.text += t;
        return;
      }
    }
    runs.push_back({t, s.color, s.bold, s.href});
  }
  bool at_line_start() const { return runs.empty() || runs.back().text == "\n"; }
};

// Expects a valid code point, which decode_entity ensures. U+00E9 takes the two-byte branch and
// becomes C3 A9.
void append_utf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes the entity at s[i] == '&' into `out`; returns the length consumed (0: not one).
size_t decode_entity(const std::string& s, size_t i, std::string& out) {
  size_t semi = s.find(';', i);
  // A semicolon more than 10 bytes on is taken to belong to other text. The limit also keeps a
  // number to 8 digits at most, so strtoul below cannot overflow.
  if (semi == std::string::npos || semi - i > 10) return 0;
  std::string name = s.substr(i + 1, semi - i - 1);
  static const struct {
    const char* name;
    const char* text;
  } named[] = {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
  for (const auto& n : named) {
    if (name == n.name) {
      out += n.text;
      return semi - i + 1;
    }
  }
  if (name.size() < 2 || name[0] != '#') return 0;
  bool hex = name[1] == 'x' || name[1] == 'X';
  std::string digits = name.substr(hex ? 2 : 1);
  if (digits.empty()) return 0;
  // strtoul would accept a sign, spaces or trailing junk, so the digits are checked first.
  for (char c : digits)
    if (!(hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c)))) return 0;
  unsigned long cp = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  append_utf8(out, static_cast<uint32_t>(cp));
  return semi - i + 1;
}

std::string decode_entities(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '&') {
      if (size_t n = decode_entity(s, i, out)) {
        i += n;
        continue;
      }
    }
    out += s[i++];
  }
  return out;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

struct Tag {
  std::string name;
  bool closing = false;
  std::vector<std::pair<std::string, std::string>> attributes;
  // The first of duplicate attributes wins; a missing one reads as empty.
  std::string attribute(const std::string& key) const {
    for (const auto& [k, v] : attributes)
      if (k == key) return v;
    return {};
  }
};

Tag parse_tag(const std::string& body) {
  Tag tag;
  size_t i = 0, n = body.size();
  auto skip_space = [&] {
    while (i < n && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
  };
  skip_space();
  if (i < n && body[i] == '/') {
    tag.closing = true;
    ++i;
  }
  size_t start = i;
  while (i < n && std::isalnum(static_cast<unsigned char>(body[i]))) ++i;
  tag.name = lower(body.substr(start, i - start));
  while (i < n) {
    skip_space();
    start = i;
    while (i < n && body[i] != '=' && body[i] != '/' && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    std::string key = lower(body.substr(start, i - start));
    if (key.empty()) {
      // Stepping over it keeps the loop moving. At the end of the body i may reach n + 1, which
      // just ends the loop.
      ++i;  // a stray '/' or '='
      continue;
    }
    skip_space();
    std::string value;
    if (i < n && body[i] == '=') {
      ++i;
      skip_space();
      if (i < n && (body[i] == '"' || body[i] == '\'')) {
        char quote = body[i++];
        size_t end = body.find(quote, i);
        if (end == std::string::npos) end = n;
        value = body.substr(i, end - i);
        i = end < n ? end + 1 : n;
      } else {
        start = i;
        while (i < n && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
        value = body.substr(start, i - start);
      }
    }
    tag.attributes.emplace_back(key, decode_entities(value));
  }
  return tag;
}

}  // namespace

bool parse_html_color(const std::string& text, uint32_t& out) {
  std::string t = text;
  if (!t.empty() && t[0] == '#')
    t = t.substr(1);
  else if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
    t = t.substr(2);
  // Exactly six digits must follow the prefix: #F00 fails, and so does 0x1234, which has four
  // left. On failure out is untouched, which lets a font tag with a bad colour keep the inherited
  // one.
  if (t.size() != 6) return false;
  for (char c : t)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  out = static_cast<uint32_t>(std::strtoul(t.c_str(), nullptr, 16));
  return true;
}

std::vector<TextRun> plain_runs(const std::string& text, uint32_t color, bool bold) {
  Builder b;
  Style s{color, bold, {}};
  std::string part;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\n' && c != '\r') {
      part += c;
      continue;
    }
    // Skips the second half of "\r\n" so that the pair makes one break.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    b.text(part, s);
    part.clear();
    b.newline();
  }
  // Adds nothing when the text ends in a newline or is empty, so empty text gives no runs.
  b.text(part, s);
  return b.runs;
}

std::vector<TextRun> parse_html_runs(const std::string& html, uint32_t color, bool bold) {
  Builder b;
  // Each entry holds the complete style inside its tag, not a difference, so removing entries
  // restores the outer style.
  std::vector<std::pair<std::string, Style>> stack;
  const Style base{color, bold, {}};
  auto style = [&]() -> const Style& { return stack.empty() ? base : stack.back().second; };
  std::string pending;  // text not yet emitted, entities decoded
  auto flush = [&] {
    b.text(pending, style());
    pending.clear();
  };
  size_t i = 0, n = html.size();
  while (i < n) {
    char c = html[i];
    if (c == '&') {
      if (size_t used = decode_entity(html, i, pending)) {
        i += used;
        continue;
      }
    }
    if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < n && html[i + 1] == '\n') ++i;
      flush();
      b.newline();
      ++i;
      continue;
    }
    size_t close = c == '<' ? html.find('>', i + 1) : std::string::npos;
    size_t next_open = c == '<' ? html.find('<', i + 1) : std::string::npos;
    bool starts_tag =
        c == '<' && i + 1 < n &&
        (std::isalpha(static_cast<unsigned char>(html[i + 1])) || html[i + 1] == '/' || html[i + 1] == '!');
    // In "1 < 2" the sign stays text because a space follows it; so does one with another '<'
    // before the next '>'.
    if (!starts_tag || close == std::string::npos || next_open < close) {
      pending += c;  // not markup: a lone '<' reads as text
      ++i;
      continue;
    }
    // Searches for the real end, as a comment may contain '>'. Without one the rest of the input
    // is dropped. The style does not change here, so no flush is needed.
    if (html.compare(i, 4, "<!--") == 0) {
      size_t end = html.find("-->", i + 4);
      i = end == std::string::npos ? n : end + 3;
      continue;
    }
    Tag tag = parse_tag(html.substr(i + 1, close - i - 1));
    i = close + 1;
    // Must come before the stack changes, or the text before the tag would take the new style.
    flush();
    if (tag.name == "br") {
      // Adds the break owed by a closed paragraph first, so a br after it leaves a blank line.
      if (b.pending_break) b.newline();
      b.newline();
    } else if (tag.name == "p") {
      if (!tag.closing && (b.pending_break || !b.at_line_start())) b.newline();
      // The break is owed, not added, so a final closing p leaves no trailing blank line, and an
      // empty paragraph adds none of its own.
      if (tag.closing) b.pending_break = !b.at_line_start();
    } else if (tag.name == "b" || tag.name == "strong" || tag.name == "font" || tag.name == "a") {
      const std::string key = tag.name == "strong" ? "b" : tag.name;
      if (tag.closing) {
        // Closes the innermost matching tag along with those opened inside it; with no match
        // nothing changes.
        for (size_t k = stack.size(); k-- > 0;) {
          if (stack[k].first == key) {
            stack.resize(k);
            break;
          }
        }
        continue;
      }
      if (html[close - 1] == '/') continue;  // self-closed: styles nothing
      Style s = style();
      if (key == "b") s.bold = true;
      if (key == "font") parse_html_color(tag.attribute("color"), s.color);
      if (key == "a") s.href = tag.attribute("href");
      stack.emplace_back(key, s);
    }
    // Any other tag is ignored.
  }
  flush();
  return b.runs;
}

std::string runs_text(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& r : runs) out += r.text;
  return out;
}
