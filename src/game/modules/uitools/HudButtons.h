// The names of the HUD's buttons. Each is the button's texture, its display name, and what a tap on it is routed by.
#pragma once

namespace tillora::hud_button {

// The fold-out menu.
inline constexpr char kMenu[] = "uitools.buttons.view.UIToolsMenuIcon";
inline constexpr char kSettings[] = "uitools.buttons.view.SystemConfigIcon";
inline constexpr char kMail[] = "uitools.buttons.view.MailIcon";
inline constexpr char kNotice[] = "uitools.button.view.NoticeIconUI";
inline constexpr char kUpgradeLand[] = "uitools.buttons.view.UpgradeLandIcon";
inline constexpr char kSkyWheel[] = "SkyWheelIcon";
inline constexpr char kRelicTest[] = "YiJiCeShiEnterIcon";  // Drawn from a clip.
inline constexpr char kVipGift[] = "uitools.button.view.PlumeGiftIconUI";

// The column at the right edge.
inline constexpr char kShop[] = "uitools.buttons.view.ShopIcon";
inline constexpr char kWarehouse[] = "uitools.buttons.view.DepotIcon";
inline constexpr char kCouponShop[] = "uitools.buttons.view.CouponShopIcon";
inline constexpr char kFamily[] = "uitools.buttons.view.FamilyIcon";

// On a friend's farm.
inline constexpr char kPrank[] = "uitools.buttons.view.DoBadIcon";
inline constexpr char kReturnHome[] = "uitools.buttons.view.ReturnHomeIcon";
inline constexpr char kDeleteFriend[] = "uitools.buttons.view.DeleteFriendIcon";

inline constexpr char kActivityMenu[] = "uitools.buttons.view.UIActivityMenuIcon";

}  // namespace tillora::hud_button
