#pragma once
// The clover-full notice "popup_INFO_FLASH_Clover" over the pay table's right-hand block.
#include "ui/flash_notice.h"

class POPUP_INFO_FLASH_Clover : public FlashNotice {
public:
  POPUP_INFO_FLASH_Clover() : FlashNotice("POPUP_INFO_FLASH_Clover") {}
};
