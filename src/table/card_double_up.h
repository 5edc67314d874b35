#pragma once
// A double-up card on the card board: the dealer's face-up card in slot 0, or one of the four
// face-down cards of slots 1 to 4 that the player picks from. It drops into place, turns face up
// with a horizontal flip, and leaves at once when the board is cleared.
#include <string>

#include "table/card_class.h"

class Card_CLASS_double_up : public Card_CLASS {
public:
  // `style`: the pack's face style ("v1"); the face is built at once from it.
  Card_CLASS_double_up(int32_t index, std::string rank, std::string suit, const std::string& style);
  std::string class_name() const override { return "Card_CLASS_double_up"; }
  void setup() override;

  // Stops its tweens and listeners, removes its children and itself.
  void kill() override;
  // Turns it face up with the dealing sound.
  void FLIP();
  // Turns it face up without a sound (the picked card). A face-up card is left alone.
  void show_face();
  bool face_down() const;

  static constexpr const char* back_symbol = "Cardv1_back_double";

private:
  void Call_Clickme_select_card();
  DisplayObject* back() const;
};
