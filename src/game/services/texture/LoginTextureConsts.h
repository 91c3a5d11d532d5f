// The names of the regions in the login atlas.
#pragma once

namespace tillora {

// Gives each region name a constant, so that a mistyped reference fails to compile instead of
// failing at lookup. The values are matched as text, so their spelling and case have to change
// together with the atlas.
struct LoginTextureConsts {
  static constexpr char LOGIN_CLOUD[] = "login.Cloud";
  static constexpr char LOGIN_BGGLOW[] = "login.BGGlow";
  static constexpr char LOGIN_BLUEBIRD[] = "login.BlueBird";
  static constexpr char LOGIN_CLOUD_1[] = "login.Cloud_1";
  static constexpr char LOGIN_CLOUD_2[] = "login.Cloud_2";
  static constexpr char LOGIN_DOG[] = "login.Dog";
  static constexpr char LOGIN_FARMLOGO[] = "login.FarmLogo";
  static constexpr char LOGIN_FLOOR[] = "login.Floor";
  static constexpr char LOGIN_GRIL[] = "login.Gril";
  static constexpr char LOGIN_LIGHT[] = "login.Light";
  static constexpr char LOGIN_VLLOGO[] = "login.VLLogo";
  static constexpr char LOGIN_OLDCHECK[] = "login.OldCheck";
  static constexpr char LOGIN_POINTLIGHT[] = "login.PointLight";
  static constexpr char LOGIN_SMALLCHECK[] = "login.SmallCheck";
  static constexpr char LOGIN_SUN[] = "login.Sun";
  static constexpr char LOGIN_YELLOWBIRD[] = "login.YellowBird";
  // The one value that does not follow from its constant's name: elsewhere it is "login." and the
  // same letters in mixed case.
  static constexpr char LOGIN_KIVRA_COLOR[] = "login.BGKivraColor";
};

}  // namespace tillora
