#pragma once
// A face card on the card board: its picture from the chosen pack, the drop into place, the hold
// toggle by a release over it, and its way off the table.
#include <string>

#include "platform/display.h"

class GAME_ROOT;

class Card_CLASS : public MovieClip {
public:
  Card_CLASS(int32_t index, std::string rank, std::string suit);
  std::string class_name() const override { return "Card_CLASS"; }
  void setup() override;

  int32_t Index = 0;
  std::string Rank;  // "01" ace .. "13" king, "14" the joker
  std::string Suit;  // "0" .. "3"
  std::string charName;
  DisplayObject* Sprite_item = nullptr;

  // Leaves the table: slides down and out at round step 2, else goes at once. A card already
  // sliding out goes at once; a card already off the board is left alone.
  virtual void kill();
  bool leaving() const { return leaving_; }

  // The face symbol of a card for a pack style and a variant (wild deuces and sevens).
  static std::string face_symbol(const std::string& style, const std::string& suit, const std::string& rank,
                                 const std::string& variant);

  static constexpr double face_scale = 1.35;

private:
  void Call_Clickme_select_card();
  void remove_now();
  GAME_ROOT* game() const;
  bool leaving_ = false;
};
