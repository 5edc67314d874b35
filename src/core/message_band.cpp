// The sliding message band at the top of the screen.
#include "core/game_root.h"
#include "platform/services.h"
#include "ui/parts.h"

namespace {
// Shared by the cancel and the delayed call, so at most one disappearance is pending.
const char* const band_disappear_tag = "Band_disappear";
}

void GAME_ROOT::Tracing_trigger() {
  if (!Tracing_module) return;
  const Stage& st = *services().stage;
  Tracing_module->x = st.stageWidth() / 2.0 - Tracing_module->width() / 2;
  // A band already on the root is raised to the top index; otherwise adding it puts it there.
  if (Tracing_module->parent() == this)
    setChildIndex(Tracing_module.get(), numChildren() - 1);
  else
    addChild(Tracing_module);
  Tracing_ON = true;
  TweenVars in;
  in.y = 0;
  tween(Tracing_module, 1, in, Ease::QuartOut);
  // A trigger while the band is out restarts its two-second wait.
  cancel_after(band_disappear_tag);
  after(2, band_disappear_tag, [this] { Band_disappear(); });
}

void GAME_ROOT::Band_disappear() {
  Tracing_ON = false;
  if (!Tracing_module) return;
  TweenVars out;
  // Shown at y = 0, the band hides by its own height: 60 high, it slides to -60.
  out.y = -Tracing_module->height();
  tween(Tracing_module, 1, out, Ease::QuartOut);
}

void GAME_ROOT::show_band_message(const std::string& text) {
  Tracing_trigger();
  // Tracing_trigger returns early without a module, so the test is needed again before the text
  // field is looked up.
  if (!Tracing_module) return;
  if (auto* field = need_part<TextField>(*Tracing_module, "Tracing_module", "tracing")) field->text(text);
}
