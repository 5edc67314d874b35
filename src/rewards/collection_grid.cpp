/*
 * Builds a scrolling grid of collection entries and lets the player drag it and pick an unlocked
 * entry. The setup method lays out the panel, the clipping window and the container; once the list
 * has entries, showResultSelect fills the container with cells and then with the pieces of each
 * entry. A press starts a drag that is followed through stage listeners until the release, which
 * may throw the content onward. The timer and the drag flag together tell a scroll from a tap on a
 * use button. What differs between the collections, such as symbols, names, column count and the
 * field that receives the choice, comes from style_.
 */
#include "rewards/collection_grid.h"

#include <cmath>

#include "core/game_root.h"
#include "platform/services.h"
#include "platform/text.h"

namespace {

void write_text(MovieClip& clip, const char* field, const std::string& text) {
  if (auto* tf = clip.child_as<TextField>(field))
    tf->text(text);
  else
    warn_missing_part(clip.class_name(), field);
}

}  // namespace

// The timer's callback captures a bare this, so it must not tick after destruction. This covers a
// grid destroyed without on_closing; after on_closing the listener ids are already 0 and nothing
// is removed twice.
CollectionGrid::~CollectionGrid() {
  if (timer_) timer_->stop();
  remove_stage_listeners();
}

// Builds from the outside in: the panel's position and the border's thickness place the mask, and
// the mask's bounds become the clip. Without a root nothing is built, which is why the other
// methods test container_ first.
void CollectionGrid::setup() {
  GAME_ROOT* r = root();
  if (!r) return;
  const double ratio = device_ratio();
  const Stage& st = *services().stage;

  // The scrolling container, clipped to the scroll window by a fixed holder around it.
  window_ = std::make_shared<Sprite>();
  window_->name = "scroll_window";
  container_ = std::make_shared<Sprite>();
  container_->name = "scroll_container";
  window_->addChild(container_);
  addChild(window_);

  spinner_ = optional_part("icon_rotate_loading_shop");  // the art has none: built here
  if (!spinner_) {
    std::shared_ptr<MovieClip> spinner = services().symbols.create("icon_rotate_loading");
    spinner->name = "icon_rotate_loading_shop";
    spinner->x = st.stageWidth() / 2.0;
    spinner->y = st.stageHeight() / 2.0;
    spinner->scaleX = spinner->scaleY = ratio;
    spinner->mouseEnabled = false;
    // The display list keeps the spinner alive; spinner_ is a plain pointer to it and has to be
    // cleared when the spinner is removed.
    spinner_ = addChild(spinner);
  }

  press_count_ = 0;
  long_press_ = drag_ = false;
  last_step_ = 0;
  timer_ = std::make_shared<Timer>(10);
  timer_->on_tick = [this] { ChronoClick(); };
  addEventListener(
      EventType::Press, [this](PointerEvent& e) { initiateDragY(e); }, owner());

  panel_ = need("bg_popup_items");
  if (panel_) {
    panel_->scaleX = panel_->scaleY = ratio;
    panel_->y = r->GLB_TAB_BAR_COLLECTION_Y;
    panel_->x = (st.stageWidth() - panel_->width()) / 2;
  }
  // Without the panel, the layout falls back to the left edge and the tab bar's height.
  const double panel_x = panel_ ? panel_->x : 0, panel_y = panel_ ? panel_->y : r->GLB_TAB_BAR_COLLECTION_Y;
  if (DisplayObject* border = need("ZONING_BORDER_TOP")) {
    border->scaleX = border->scaleY = ratio;
    border->x = panel_x;
    border->y = panel_y;
    border->visible = false;
    // The border's height serves as its thickness on both axes: mask, scrolling zone and first row
    // of cells are all moved in by it.
    inset_ = border->height();
  }
  mask_ = need("_mask");
  if (mask_) {
    mask_->scaleX = mask_->scaleY = ratio;
    mask_->x = panel_x + inset_;
    mask_->y = panel_y + inset_;
    // The clip sits on window_, which stays put while container_ scrolls inside it. window_ is not
    // moved from the grid's origin, so bounds measured in the grid hold for it too.
    window_->maskRect = mask_->bounds_in(this);
  }
  if (DisplayObject* zone = need("SCROLLING_ZONE")) {
    zone->scaleX = zone->scaleY = ratio;
    zone->x = panel_x + inset_;
    zone->y = panel_y + inset_;
    if (style_.size_scrolling_zone && mask_) {
      zone->width(mask_->width());
      zone->height(mask_->height());
    }
  }
  // The content goes above the panel art, then the spinner above the content; the other way round
  // the spinner would be covered.
  setChildIndex(window_.get(), numChildren() - 1);
  if (spinner_) setChildIndex(spinner_, numChildren() - 1);

  // With an empty list the spinner stays up until showResultSelect is called with entries present.
  if (!collections::list_of(*r, style_.kind).empty()) showResultSelect();
}

// Adds to whatever the container already holds, so a rebuild needs removeallchild first.
void CollectionGrid::showResultSelect() {
  GAME_ROOT* r = root();
  if (!r || !container_ || collections::list_of(*r, style_.kind).empty()) return;
  Icon_construc_launcher_stepbystep();
  remove_spinner();
}

void CollectionGrid::remove_spinner() {
  if (!spinner_) return;
  removeChild(spinner_);
  spinner_ = nullptr;
}

// Two passes: the empty cells first, then the pieces of each entry. The second pass finds its cell
// by name and measures it, and its pieces land above the cells.
void CollectionGrid::Icon_construc_launcher_stepbystep() {
  GAME_ROOT* r = root();
  if (!r) return;
  const std::vector<CollectionEntry>& list = collections::list_of(*r, style_.kind);
  const double ratio = device_ratio();
  const int n = static_cast<int>(list.size());
  const int c = style_.columns;
  // Rounds up to full rows: 10 entries in 3 columns give (10 + 2) / 3 = 4 rows, so 12 cells, the
  // last two without an entry. The column count must not be 0.
  const int rows = (n + c - 1) / c;
  const double col_gap = 36 * ratio, row_gap = 18 * ratio;
  const double top = (panel_ ? panel_->y : r->GLB_TAB_BAR_COLLECTION_Y) + inset_;
  double left = 0;
  for (int k = 0; k < rows * c; ++k) {
    std::shared_ptr<MovieClip> cell = services().symbols.create(style_.cell_symbol);
    cell->name = "cell_thumb" + std::to_string(k);
    cell->scaleX = cell->scaleY = ratio;
    const double w = cell->width(), h = cell->height();
    // The first cell's width stands for them all, and the margin is cut to a whole number. On a
    // stage 1000 wide at ratio 1, three cells of 200 with two gaps of 36 take 672, so left is 164
    // and the second column starts at 400.
    if (k == 0) left = std::trunc((services().stage->stageWidth() - (c * w + (c - 1) * col_gap)) / 2);
    // The remainder is the column and the quotient the row: with 3 columns, k = 7 lands in column
    // 1 of row 2, both counted from 0.
    cell->x = left + (w + col_gap) * (k % c);
    cell->y = top + (h + row_gap) * (k / c);
    container_->addChild(cell);
  }
  for (int i = 0; i < n; ++i) {
    const std::string id = collections::entry_id(list, static_cast<size_t>(i));
    Process_Load_shopIcon_spot(id, list[static_cast<size_t>(i)].Item_name, style_.picture_prefix + id,
                               collections::unlocked(style_.kind, list, static_cast<size_t>(i)),
                               collections::progress(style_.kind, list, static_cast<size_t>(i)), i);
  }
}

// Places one entry's pieces over its cell. They share the position as a name suffix and are added
// to the container rather than to the cell, so they scroll along with it.
void CollectionGrid::Process_Load_shopIcon_spot(const std::string& id, const std::string& /*name*/,
                                                const std::string& symbol, bool unlocked, int32_t progress,
                                                int position) {
  remove_spinner();
  const std::string i = std::to_string(position);
  // A position beyond the grid has no cell.
  DisplayObject* cell = container_ ? optional_part(*container_, "cell_thumb" + i) : nullptr;
  if (!cell) return;
  const double ratio = device_ratio();
  // Measured in the container's coordinates, the same ones the pieces are placed in, so the
  // current scroll offset doesn't matter.
  const Rect c = cell->bounds_in(container_.get());
  auto& symbols = services().symbols;

  auto add = [this](const std::shared_ptr<MovieClip>& piece) { container_->addChild(piece); };
  auto use_button = [&](double scale, double x, double y) {
    std::shared_ptr<MovieClip> button = symbols.create("BTN_use_backcard");
    button->name = "btn_use_backcard" + i;
    button->scaleX = button->scaleY = scale;
    button->x = x;
    button->y = y;
    add(button);
    DisplayObject* b = button.get();
    // The id is captured by value because the handler outlives this call.
    on_release(b, [this, b, id] { Clickme_select_icon(b, id); });
    return button;
  };

  if (style_.kind == collections::Kind::PacksOfCards) {
    std::shared_ptr<MovieClip> box = symbols.create(symbol);
    box->name = "Sprite" + i;
    box->scaleX = box->scaleY = ratio;
    const double bw = box->width(), bh = box->height();
    // Half the size is added because the box is placed by its centre; the preview then stands to
    // the right of it with the bottom edges level.
    box->x = c.x + bw / 2 + 30 * ratio;
    box->y = c.y + bh / 2 + 80 * ratio;
    add(box);
    std::shared_ptr<MovieClip> preview = symbols.create("SPRITE_packofcard_preview_v" + id);
    preview->name = "Sprite_preview" + i;
    preview->scaleX = preview->scaleY = ratio;
    preview->x = box->x + bw / 2 + 50 * ratio;
    preview->y = box->y + bh / 2 - preview->height();
    add(preview);
    std::shared_ptr<MovieClip> label;
    if (unlocked) {
      use_button(1.1 * ratio, box->x, box->y + bh / 2);
      label = symbols.create("BLOCK_info_packofcard_completed");
      label->name = "block_info_packofcard_completed" + i;
    } else {
      label = symbols.create("BLOCK_info_notcompleted_packofcard");
      label->name = "block_info_notcompleted_packofcard" + i;
      write_text(*label, "tf_amount_txt", "Collected: " + std::to_string(progress) + "/52");
    }
    write_text(*label, "tf_title_text", "Pack " + id);
    label->scaleX = label->scaleY = ratio;
    label->x = c.x + 20 * ratio;
    label->y = c.y;
    label->mouseEnabled = false;
    add(label);
    // Packs show a count out of 52 instead of a percentage, and need neither the rising picture
    // nor its clip.
    return;
  }

  // The picture rises into its window in proportion to the progress.
  std::shared_ptr<MovieClip> picture = symbols.create(symbol);
  picture->name = "Sprite" + i;
  picture->scaleX = picture->scaleY = style_.picture_scale * ratio;
  picture->x = c.x + c.width / 2;
  const double ph = picture->height();
  // For a picture placed by its centre, a cell 200 high at y = 0 and a picture 180 high, progress
  // 0 gives y = 285, with just 5 pixels of the picture above the cell's bottom edge. Progress 50
  // gives 195 and progress 100 gives 105, which shows the whole picture.
  picture->y = c.y + c.height + ph / 2 - ph * progress / 100.0 - 5;
  add(picture);
  std::shared_ptr<MovieClip> window = symbols.create(style_.mask_symbol);
  window->name = style_.mask_name + i;
  window->scaleX = window->scaleY = ratio;
  window->x = c.x + c.width / 2;
  window->y = c.y + c.height / 2;
  // This piece is never seen; it is there to be measured for the picture's clip.
  window->visible = false;
  window->mouseEnabled = false;
  add(window);
  const Rect m = window->bounds_in(container_.get());
  if (!m.empty()) {
    // The clip must be in the picture's own scaled coordinates, so two opposite corners are
    // converted by way of the stage. Taking the minimum and the absolute difference keeps the
    // rectangle valid if an axis is flipped.
    const Point a = picture->globalToLocal(container_->localToGlobal({m.x, m.y}));
    const Point b = picture->globalToLocal(container_->localToGlobal({m.right(), m.y + m.height}));
    picture->maskRect = Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }

  std::shared_ptr<MovieClip> label = symbols.create(style_.label_symbol);
  label->name = style_.label_name + i;
  label->scaleX = label->scaleY = ratio;
  label->x = c.x;
  label->y = c.y;
  label->mouseEnabled = false;
  write_text(*label, "tf_percentage_txt", std::to_string(progress) + "%");
  add(label);

  if (unlocked) {
    // A throwaway button, never added to the screen, measured because the real one needs its y
    // when it is made. With the cell's bottom at 200, ratio 1 and a height of 40, y is 200 - 8 -
    // 20 = 172.
    std::shared_ptr<MovieClip> probe = symbols.create("BTN_use_backcard");
    const double bh = probe->height() * ratio;
    use_button(ratio, c.x + c.width / 2, c.y + c.height - 8 * ratio - bh / 2);
  }
}

// ---- dragging ----

void CollectionGrid::initiateDragY(PointerEvent& event) {
  if (closing() || !container_) return;
  const double py = globalToLocal({event.stageX, event.stageY}).y;
  // Keeps the grabbed spot under the pointer: with the container at -100 and the pointer at 300
  // the offset is -400, so moving to 280 puts the container at -120.
  offset_ = container_->y - py;
  Stage& st = *services().stage;
  // Listening on the stage keeps the drag going when the pointer leaves the grid. The test stops a
  // second press before the release from adding a second pair of listeners.
  if (!move_listener_)
    move_listener_ = st.add_stage_listener(
        EventType::Move, [this](PointerEvent& e) { performDragX1(e); }, owner());
  if (!release_listener_)
    release_listener_ = st.add_stage_listener(
        EventType::Release, [this](PointerEvent& e) { terminateDragX1(e); }, owner());
  // Stops a throw still gliding; it would otherwise write y against the drag.
  kill_tweens_of(container_.get());
  start_y_ = container_->y;
  press_count_ = 0;
  long_press_ = false;
  start_chrono_timer();
}

void CollectionGrid::performDragX1(PointerEvent& event) {
  if (!container_) return;
  const double py = globalToLocal({event.stageX, event.stageY}).y;
  last_step_ = has_pointer_y_ ? py - pointer_y_ : 0;
  pointer_y_ = py;
  has_pointer_y_ = true;
  container_->y = py + offset_;
  // One step longer than the threshold is enough, and the flag then stays set until the release.
  if (std::abs(last_step_) > 5 * device_ratio()) drag_ = true;
}

// Ends the drag and picks where the content comes to rest. Content pulled below its top position
// returns to 0; otherwise it is thrown on by 30 times the last step.
void CollectionGrid::terminateDragX1(PointerEvent& event) {
  if (!container_) return;
  const double py = globalToLocal({event.stageX, event.stageY}).y;
  double target = 0;
  if (container_->y < 0) {
    target = py + offset_ + 30 * last_step_;
    // The limit at which the content's end meets the mask's bottom. With a mask of 600 and content
    // of 1000 it is -400, so a throw to -500 stops there. Content shorter than the mask makes this
    // positive, which is why the cap at 0 has to come second.
    const double lowest = mask_height() - container_->height();
    if (target < lowest) target = lowest;
    if (target > 0) target = 0;
  }
  // A move of 50 * ratio or less since the press is left where it stopped, without a throw.
  if (std::abs(start_y_ - container_->y) > 50 * device_ratio()) tween(container_, 1, {.y = target}, Ease::QuartOut);
  remove_stage_listeners();
  last_step_ = 0;
  // Clickme_select_icon reads this flag, so it sees a drag only when the button's release is
  // handled before this one.
  drag_ = false;
  stop_chrono_timer();
}

double CollectionGrid::mask_height() const { return mask_ ? mask_->height() : 0; }

void CollectionGrid::start_chrono_timer() {
  if (timer_) timer_->start();
}

void CollectionGrid::ChronoClick() {
  // The seventh tick makes it a long press; the flag then holds until the next press clears it.
  if (++press_count_ > 6) long_press_ = true;
}

void CollectionGrid::stop_chrono_timer() {
  if (timer_) timer_->stop();
}

void CollectionGrid::remove_stage_listeners() {
  if (!services().stage) return;
  if (move_listener_) services().stage->remove_stage_listener(move_listener_);
  if (release_listener_) services().stage->remove_stage_listener(release_listener_);
  // Clearing the ids lets the next press add listeners again and makes a repeated call do nothing.
  move_listener_ = release_listener_ = 0;
}

// ---- use ----

// A long press that also dragged is a scroll, not a use; a quick flick or a still press is.
void CollectionGrid::Clickme_select_icon(DisplayObject* button, const std::string& id) {
  GAME_ROOT* r = root();
  if (!r || (drag_ && long_press_)) return;
  const double ratio = device_ratio();
  if (button) {
    kill_tweens_of(button);
    button->scaleX = button->scaleY = 0.8;
    tween(button->self(), 0.2, {.scaleX = ratio, .scaleY = ratio}, Ease::QuartOut);
  }
  // The style holds a pointer to a member of GAME_ROOT, so this one line writes the choice to a
  // different field for each collection.
  r->*style_.selection = style_.selection_prefix + id;
  r->show_band_message(style_.message_prefix + id + " well loaded!");
}

// ---- removal ----

void CollectionGrid::kill() { close_at_once(); }

void CollectionGrid::removeallchild() {
  if (container_) container_->removeChildren();
}

// Stops whatever could still move or call into the grid before its content is taken out.
void CollectionGrid::on_closing() {
  stop_chrono_timer();
  remove_stage_listeners();
  if (container_) kill_tweens_of(container_.get());
  removeallchild();
}
