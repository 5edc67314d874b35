#pragma once
// The piggy-full notice "popup_info_flash_piggy" over the pay table's right-hand block.
#include "ui/flash_notice.h"

class POPUP_info_flash_piggy : public FlashNotice {
public:
  POPUP_info_flash_piggy() : FlashNotice("POPUP_info_flash_piggy") {}
};
