// The farm's picture vocabulary: art scales, glyph fonts, colours and the names of pictures.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string_view>

namespace tillora {

// Has only static members, so no object of it is needed. The constants are fixed at compile time
// and need no definition elsewhere, while LAND_SCALE, SCENE_SCALE and FISH_SCALE can change and
// are defined in the .cpp file. Look-ups go by the text of a constant, not by its identifier, and
// the two often differ in case or spelling; when a picture is renamed, it is the text that has to
// follow.
struct FarmTextureConfig {
  // This and the next two are constants, so the screen's scale never changes them.
  static constexpr double HQ_SCALE = 1;
  static constexpr double LQ_SCALE = 0.5;
  static constexpr double BG_QUAILITY = 0.9;
  // Creating the FarmTextureLoader multiplies these by the screen's scale, so size nothing by them before that.
  static double LAND_SCALE;
  // Starts at 1, so after one multiplication it equals the screen's scale itself. With a screen
  // scale of 2, LAND_SCALE goes from 0.75 to 1.5, this from 1 to 2 and FISH_SCALE from 1.5 to 3.
  static double SCENE_SCALE;
  static double FISH_SCALE;

  // Glyph fonts. The character c of the font F is the region "F_c".
  static constexpr char TF_NORMAL[] = "TF_NORMAL";
  // The characters the font can draw. "Lv.3" needs the regions "TF_NORMAL_L", "TF_NORMAL_v",
  // "TF_NORMAL_." and "TF_NORMAL_3". The space is listed too, so it counts as a glyph like the
  // others. There are 18 characters, but the array has 19 elements because of the closing null, so
  // a loop over the array itself must leave out the last one.
  static constexpr char TF_NORMAL_CHARSET[] = "0123456789 +-xLVv.";
  static constexpr char TF_BLUE[] = "TF_BLUE";
  static constexpr char TF_BLUE_CHARSET[] = "0123456789 +-xLVv.";
  static constexpr char TF_RED[] = "TF_RED";
  static constexpr char TF_RED_CHARSET[] = "0123456789 +-xLVv.";
  // Lower case, unlike the other three fonts, and region names keep that: "tf_level_L", not
  // "TF_LEVEL_L".
  static constexpr char TF_LEVEL[] = "tf_level";
  // Smaller than the other sets: it has no space, sign or point. "Lv12" can be drawn in full, but
  // "Lv 12" contains a character without a glyph.
  static constexpr char TF_LEVEL_CHARSET[] = "Lv0123456789";

  // The colours here use the low 24 bits and carry no alpha, so code that wants alpha in the top
  // byte must add it.
  static constexpr uint32_t LEVEL_COLOR = 0x591806;  // The standard text colour.
  static constexpr uint32_t BACKGROUND_COLOR = 0xE1C0A6;
  static constexpr uint32_t SCROLL_BACKGROUND_COLOR = 0xF9F9F9;

  // The order is regular: four plain styles, the wasteland at index 4, then four each for red,
  // black, gold and purple, from index 5. Within a colour the order is G, G2, S, S2, so gold S is
  // at 5 + 4 * 2 + 2 = 15. Code that uses indexes depends on this order. The size is written out:
  // one name too many does not compile, but one too few leaves an empty name at the end.
  static constexpr std::array<std::string_view, 21> LAND_STYLES = {
      "com.nimbra.ui.FarmlandG",         "com.nimbra.ui.FarmlandG2",       "com.nimbra.ui.FarmlandS",
      "com.nimbra.ui.FarmlandS2",        "com.nimbra.ui.Wasteland",        "com.nimbra.ui.red.FarmlandG",
      "com.nimbra.ui.red.FarmlandG2",    "com.nimbra.ui.red.FarmlandS",    "com.nimbra.ui.red.FarmlandS2",
      "com.nimbra.ui.black.FarmlandG",   "com.nimbra.ui.black.FarmlandG2", "com.nimbra.ui.black.FarmlandS",
      "com.nimbra.ui.black.FarmlandS2",  "com.nimbra.ui.gold.FarmlandG",   "com.nimbra.ui.gold.FarmlandG2",
      "com.nimbra.ui.gold.FarmlandS",    "com.nimbra.ui.gold.FarmlandS2",  "com.nimbra.ui.purple.FarmlandG",
      "com.nimbra.ui.purple.FarmlandG2", "com.nimbra.ui.purple.FarmlandS", "com.nimbra.ui.purple.FarmlandS2"};
  // The number follows the stem directly, without an underscore.
  // FarmAssetsManager::getBatchTextures("cloud") would ask for "cloud_0" and so on, which are not
  // these names; take them from this array instead.
  static constexpr std::array<std::string_view, 4> EFF_CLOUDS = {"cloud0", "cloud1", "cloud2", "cloud3"};

  // Bubbles over plots, and the picture of each.
  static constexpr char BUBBLE_STYLE_HOE[] = "BubbleHoe";
  static constexpr char BUBBLE_STYLE_HOOK[] = "BubbleHook";
  static constexpr char BUBBLE_STYLE_PESTICIDE[] = "BubblePesticide";
  static constexpr char BUBBLE_STYLE_WATER[] = "BubbleWater";
  static constexpr char BUBBLE_STYLE_HAND[] = "BubbleHand";
  static constexpr char BUBBLE_STYLE_PLANT[] = "BubblePlant";
  // Each of the six styles maps to its own name. Keys are compared by their text, so a string from
  // elsewhere finds its entry too. The map is const and has no operator[]; use find() for a style
  // that may not be in it.
  static const std::map<std::string_view, std::string_view>& typToBmpDict();

  // Farm scene.
  static constexpr char DEFAULT[] = "default";
  static constexpr char BACKGROUND[] = "background";
  static constexpr char LOADING[] = "loading";
  static constexpr char WEED[] = "weed";
  static constexpr char INSECT[] = "insect";
  static constexpr char RECLAIM[] = "reclaim";
  static constexpr char CROPLOADING[] = "croploading";
  static constexpr char LAND_GLOW_SHAPE[] = "land_glow_shape";
  static constexpr char FISH_GLOW_SHAPE[] = "fish_glow_shape";
  static constexpr char WATER_SHADOW[] = "water_shadow";
  static constexpr char FISH_HOUSE[] = "fish_house";
  static constexpr char FISH_MOVING[] = "fish_moving";
  static constexpr char FISH_TANK[] = "fish_tank";
  static constexpr char FISH_JUMP[] = "fish_jump";
  // WAREHOUSEBUBBLE below has the same text, as SHOP_BUBBLE has with SHOPBUBBLE. Each pair names
  // one picture, so change both together.
  static constexpr char WAREHOUSE_BUBBLE[] = "warehouseBubble";
  static constexpr char SHOP_BUBBLE[] = "shopBubble";
  static constexpr char HAND_POINT[] = "handPoint";
  static constexpr char SLEEP_DOG[] = "sleepDog";
  static constexpr char ACTIVE_DOG[] = "activeDog";
  static constexpr char FISH_WAVE[] = "fish_wave";

  // Plot operation animations.
  static constexpr char ANIM_PLANT[] = "animPlant";
  static constexpr char ANIM_HARVEST[] = "animHarvest";
  static constexpr char ANIM_CLEAR_LAND[] = "animClearLand";
  static constexpr char ANIM_WATER[] = "animWater";
  static constexpr char ANIM_DIG[] = "animDig";
  static constexpr char ANIM_ADD_WORM[] = "animAddWorm";
  static constexpr char ANIM_ADD_WEED[] = "animAddWeed";
  static constexpr char ANIM_FERTILIZE[] = "animFertilize";
  static constexpr char ANIM_FEED_FISH[] = "animFeedFish";

  // Head-up display.
  static constexpr char MONEY_ICON[] = "moneyIcon";
  static constexpr char EXP_ICON[] = "expIcon";
  static constexpr char NEWSBUBBLE[] = "newsBubble";
  static constexpr char SHOPBUBBLE[] = "shopBubble";
  static constexpr char WAREHOUSEBUBBLE[] = "warehouseBubble";
  static constexpr char PLANT_SEED[] = "plantSeed";
  static constexpr char PLANT_WITHER[] = "plantWither";
  static constexpr char INFO_BAR[] = "infoBar";
  static constexpr char HEAD_BG[] = "headBg";
  static constexpr char PROGRESS_BAR[] = "progressBar";
  static constexpr char PROGRESS_BG[] = "progressBg";
  static constexpr char MAIL_BOX[] = "mailBox";
  static constexpr char FRIENDLIST_CALLOUT[] = "friendListCallout";
  static constexpr char SHOP_NPC[] = "shopNpc";
  static constexpr char DOG_EVENT_ICON[] = "dogEventIcon";
  static constexpr char PLUME_GIFT_ICON[] = "plumeGiftIcon";

  // Item windows.
  static constexpr char ITEM_BG[] = "item_bg";
  static constexpr char TAB_CROP_SEED[] = "crop_seed";
  static constexpr char TAB_CROP_PRODUCT[] = "crop_product";
  static constexpr char TAB_FISH_PRODUCT[] = "fish_product";
  static constexpr char TITLE_BAR[] = "TitleBar";
  static constexpr char DETIAL_MASK[] = "detail_mask";
  static constexpr char JIANTOU[] = "jiantou";
  static constexpr char INPUT_TF[] = "input_tf";
  static constexpr char DETIAL_PANEL[] = "detail_panel";
  static constexpr char DETAIL_ICON_PANEL[] = "detail_icon_panel";
  // Not the same name as MONEY_ICON, which is "moneyIcon"; ICON_EXP and EXP_ICON differ in the
  // same way.
  static constexpr char ICON_MONEY[] = "money_icon";
  static constexpr char ICON_EXP[] = "exp_icon";
  static constexpr char BTN_CLOSE[] = "btnClose";
  static constexpr char MAIN_MONEY[] = "mainMoney";
  static constexpr char AMOUNT_ICON[] = "amount_icon";
  static constexpr char SCROLL_BAR_H[] = "scroll_bar_h";
  static constexpr char T_SCROLL_BAR_V[] = "t_scroll_bar_v";
  static constexpr char T_SCROLL_BAR_H[] = "t_scroll_bar_h";
  static constexpr char ADD_BTN[] = "addBtnIcon";

  // Warehouse.
  static constexpr char WAREHOUSE_BTN_SELL[] = "btnSell";
  static constexpr char WAREHOUSE_DETAIL_TITLE[] = "detail_title";
  static constexpr char WAREHOUSE_LOCK[] = "lock";
  static constexpr char WAREHOUSE_UNLOCK[] = "unlock";
  // Begins with the text of WAREHOUSE_LOCK, so a prefix search for "lock" finds this picture too.
  static constexpr char WAREHOUSE_LOCK_RC[] = "lock_rk";
  static constexpr char WAREHOUSE_BTN_SELL_ALL[] = "btnSellAll";
  static constexpr char WAREHOUSE_WOOD_BACKGROUND[] = "woodBackground";
  static constexpr char WAREHOUSE_MAIN_TITLE[] = "mainTitle";
  static constexpr char WAREHOUSE_MAIN_TITLE_STR[] = "mainTitleStr";
  static constexpr char WAREHOUSE_CONTENT_AREA[] = "contentArea";
  static constexpr char WAREHOUSE_Detial_TITLE_STR[] = "detialTitleStr";

  // Shop.
  static constexpr char SHOP_TITLE[] = "ShopTitle";
  static constexpr char SHOP_GIRL[] = "ShopGirl";
  static constexpr char SHOP_GIRL_BG[] = "ShopGirlBg";
  static constexpr char SHOP_CONTENT_AREA[] = "ShopContentArea";
  static constexpr char SHOP_MAINMENU_TITLE_LABEL[] = "mainmenu_title_label";
  static constexpr char SHOP_MAINMENU_CLOSE_BTN[] = "mainmenu_close_btn";
  static constexpr char SHOP_EXP_BAR_BG[] = "exp_bar_bg";
  static constexpr char SHOP_MONEY_BAR_BG[] = "money_bar_bg";
  static constexpr char SHOP_FIRST_TAB_FLAG[] = "first_tab_flag";
  static constexpr char SHOP_SECEND_TAB_FLAG[] = "secend_tab_flag";

  // Buttons and item details.
  static constexpr char BTN_CROP[] = "btn_crop";
  static constexpr char BTN_GREEN[] = "btn_green";
  static constexpr char BTN_NORMAL[] = "btn_normal";
  static constexpr char BTN_RED[] = "btn_red";
  static constexpr char BTN_BLACK[] = "btn_black";
  static constexpr char BTN_GOLDEN[] = "btn_golden";
  static constexpr char BTN_FISH[] = "btn_fish";
  static constexpr char ITEMDETIAL_TITLE_LABEL[] = "itemdetial_title_label";
  static constexpr char TEXTFIELD_BG[] = "tf_bg";
  // Look up as a single texture. getBatchTextures() counts names by their beginning, so
  // "icon_glow_again" would add to the number of frames for this one.
  static constexpr char ICON_GLOW[] = "icon_glow";
  static constexpr char ICON_GLOW_AGAIN[] = "icon_glow_again";
  static constexpr char ICON_FISH_SIZE[] = "icon_fish_size";
  static constexpr char BTN_BUY[] = "btn_buy";
  static constexpr char ITEM_RENDER_BG[] = "itemRenderBg";
  // Names are case-sensitive: this does not match "TitleBar", the text of TITLE_BAR.
  static constexpr char TITLE_BG[] = "title";

  // Bag bar.
  static constexpr char BAG_BG[] = "bag_background";
  static constexpr char BAG_LEVEL_BG[] = "level_bg";
  static constexpr char LEVEL_Progress[] = "level_progress";
  static constexpr char BAG_BTN_FISH[] = "bag_btn_fish";
  static constexpr char BAG_BTN_SEED[] = "bag_btn_seed";
  static constexpr char BAG_BTN_TOOL[] = "bag_btn_tool";
  static constexpr char BAG_BTN_SHOP[] = "bag_btn_shop";

  // Tabs by land colour.
  static constexpr char TAB_GREEN[] = "tab_green";
  static constexpr char TAB_RED[] = "tab_red";
  static constexpr char TAB_BLACK[] = "tab_black";
  static constexpr char TAB_NORMAL[] = "tab_normal";
  // The text differs from BTN_GOLDEN in more than the prefix. Replacing "btn_" with "tab_" gives
  // the right tab for green, red, black and normal, but for gold it gives "tab_golden", which is
  // not this name.
  static constexpr char TAB_GLODEN[] = "tab_gloden";

  // Plot information.
  static constexpr char INFO_BG[] = "info_background";
  static constexpr char BTN_DIG_FISH[] = "btn_dig_fish";
  static constexpr char BTN_DIG_CROP[] = "btn_dig_crop";
  static constexpr char ONE_INFOR_ICON[] = "one_infor_icon";
  static constexpr char MUTI_INFOR_ICON[] = "muti_infor_icon";
  static constexpr char TIME_ICON[] = "time_icon";

  // Friend list.
  static constexpr char FRIENDLIST_BG[] = "friendListBg";
  // Numbered from 1, as the statuses below are, while getBatchTextures() numbers frames from 0.
  // With just these four pictures, a batch for "friendList_ranking" would ask for _0 to _3 and so
  // miss the fourth. Use the constants one by one.
  static constexpr char FRIENDLIST_RANKING_1[] = "friendList_ranking_1";
  static constexpr char FRIENDLIST_RANKING_2[] = "friendList_ranking_2";
  static constexpr char FRIENDLIST_RANKING_3[] = "friendList_ranking_3";
  static constexpr char FRIENDLIST_RANKING_4[] = "friendList_ranking_4";
  static constexpr char FRIENDLIST_STATUS_1[] = "friendList_status_1";
  static constexpr char FRIENDLIST_STATUS_2[] = "friendList_status_2";
  static constexpr char FRIENDLIST_STATUS_3[] = "friendList_status_3";
  static constexpr char FRIENDLIST_NO_STATUS[] = "friendList_no_status";
  static constexpr char FRIENDLIST_ITEM_NBG9[] = "friendList_item_nbg9";
  static constexpr char FRIENDLIST_ITEM_HBG9[] = "friendList_item_hbg9";
  static constexpr char FRIENDLIST_ITEM_SBG9[] = "friendList_item_sbg9";
  // Its text is the beginning of FRIENDLIST_ITEM_NBG9, and the next two relate to HBG9 and SBG9 in
  // the same way. A search by prefix returns both forms, so look these up by the full name.
  static constexpr char FRIENDLIST_ITEM_NBG[] = "friendList_item_nbg";
  static constexpr char FRIENDLIST_ITEM_HBG[] = "friendList_item_hbg";
  static constexpr char FRIENDLIST_ITEM_SBG[] = "friendList_item_sbg";
  static constexpr char FRINEDLIST_EMPTY_HEAD[] = "friendList_empty_head";
  static constexpr char FRINEDLIST_LV[] = "friendList_lv";
};

}  // namespace tillora
