#pragma once
// Parsing of the text fields' HTML subset into styled runs (internal to text fields).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text.h"

// Runs of `html` in the base colour and weight; newlines as runs of their own ("\n").
// Unknown tags are ignored; broken markup reads as text and never fails.
std::vector<TextRun> parse_html_runs(const std::string& html, uint32_t color, bool bold);
// Plain text as runs: split at newlines ("\n", "\r\n" or "\r").
std::vector<TextRun> plain_runs(const std::string& text, uint32_t color, bool bold);
// The runs' text joined, newlines included.
std::string runs_text(const std::vector<TextRun>& runs);
// "#RRGGBB" (or "RRGGBB", "0xRRGGBB") into 0xRRGGBB; false when not a colour.
bool parse_html_color(const std::string& text, uint32_t& out);
