/*
 * Signs accounts in against a pretend service and checks what is sent, heard and stored. The
 * client first fetches an IpSig, then logs in by password or by a stored credential, and a reply
 * may ask for a picture code before it lets the account in. The same exchange runs through the
 * bare Vantlock client, the Ferrin widget and the LoginFerrin holder, whose results gather in
 * heard_. Login replies come from a queue, so their order in serve must match the order of the
 * requests.
 */
#include <filesystem>

#include "game/ferrin/Ferrin.h"
#include "game/ferrin/vantlock/TeaEncrypt.h"
#include "game/ferrin/vantlock/Vantlock.h"
#include "game/model/LoginProgress.h"
#include "game/modules/login/LoginFerrin.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Json.h"
#include "runtime/core/Text.h"
#include "runtime/device/Device.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/storage/File.h"
#include "runtime/storage/SharedObject.h"
#include "runtime/ui/WebView.h"
#include "server/Secrets.h"
#include "tests/support/PeerTest.h"

namespace tillora::vantlock {
namespace {

using testing::ElementsAre;

// Both are sixteen bytes long: the password ends just where sign-in cuts it off, and the other
// serves directly as a cipher key.
constexpr char kPassword[] = "sixteen-letters!";
constexpr char kNextKey[] = "key-for-next-run";

Value tlv(const char* tag, const char* field, const std::string& value) {
  return Value::map({{tag, Value::map({{field, value}})}});
}

// The client can open the sealed fields only if it holds the same key: the MD5 of the password
// when it signs in by password, or the GTKey_TGT from the previous success when it signs in by
// credential. That is why a second reply is sealed with kNextKey.
Value success(const Bytes& key, const Bytes& credential) {
  const auto sealed = [&](const Bytes& secret) { return base64Encode(TeaEncrypt::encrypt(secret, key)); };
  return Value::map(
      {{"ReplyCode", "0"},
       {"Uin", 10001},
       {"TLV", Value::list({tlv("0x11a", "Nick", base64Encode("小禾")), tlv("0x10a", "A2", sealed(credential)),
                            tlv("0x120", "SKey", sealed("@k")), tlv("0x10d", "GTKey_TGT", sealed(kNextKey))})}});
}

// A request body is base64 over a sixteen-byte key and the ciphertext made with it.
Value open(const server::Request& request) {
  const Bytes body = *base64Decode(request.body);
  return *parseJson(TeaEncrypt::decrypt(body.substr(16), body.substr(0, 16)));
}

class AccountLoginTest : public PeerTest {
 protected:
  AccountLoginTest() { serve({}); }

  // The service gives these replies in turn, inside the envelope of each request.
  void serve(std::deque<Value> replies) {
    setSetting("account.service", "https://account.tillora.test");
    setSetting("account.password_block_value", "353");
    // The handler owns its copy of the queue, so a new call to serve starts afresh. A request for
    // an IpSig gets the fixed reply and takes nothing from the queue; any other takes the front,
    // which must exist.
    answerWith("drevlin", [replies](const server::Request& request) mutable {
      Value reply = Value::map({{"IpSig", "sig"}, {"Time", 0x01020304}});
      if (!contains(request.url, "ip_sig")) {
        reply = replies.at(0);
        replies.pop_front();
      }
      return base64Encode(TeaEncrypt::encrypt(toJson(reply), base64Decode(request.body)->substr(0, 16)));
    });
  }

  Ref<Vantlock> signIn(const std::string& account, const std::string& password) {
    auto client = make<Vantlock>("256");
    // The listener belongs to the client itself, so it captures a raw pointer; a Ref would keep
    // the client alive through its own listener. An empty password selects the sign-in by stored
    // credential.
    client->addEventListener(VantlockEvent::GET_IP_SIG, client.get(), [raw = client.get(), password] {
      password.empty() ? raw->getA2Login() : raw->getLogin();
    });
    client->addEventListener(VantlockEvent::LOGIN_RESULT, owner(), [this](VantlockEvent& result) {
      heard_.push_back(std::to_string(result.replayCode) + result.replayMsg);
    });
    client->getIpSig(account, password);
    loop().advance(20);
    return client;
  }

  void hearProgress(EventDispatcher& source) {
    source.addEventListener(FerrinEvent::LOGIN_PROGRESS, owner(), [this](FerrinEvent& event) {
      const auto& desc = event.progress->desc;
      heard_.push_back(event.progress->msg + (desc ? desc->uin + desc->errMsg : ""));
    });
  }

  Ref<Ferrin> showWidget() {
    auto widget = stage().addChild(make<Ferrin>(true, "256", "1"));
    hearProgress(*widget);
    // The weak form_ follows the latest widget, and showWidget has to set it again after a destroy
    // before it is used.
    form_ = widget->getChildAt(0).as<Container>()->getChildAt(0).as<Container>();
    return widget;
  }

  static void tap(const DisplayObject& object, std::string_view typed = {}) {
    stage().tap(object.getBounds(nullptr).center());
    stage().typeText(typed);
    loop().settle();
  }

  const Value kAsksForCode = Value::map(
      {{"ReplyCode", 2}, {"TLV", Value::list({tlv("0x104", "SigSession", "s1"), tlv("0x105", "PicData", "cGlj")})}});
  std::vector<std::string> heard_;
  Weak<Container> form_;
};

TEST_F(AccountLoginTest, ResolvesANameAndSendsTheFirstSixteenCharactersInThePasswordBlock) {
  // An empty record stands ahead of 0x113 and must be passed over in the search for the number.
  serve({Value::map({{"ReplyCode", 0}, {"TLV", Value::list({Value::map(), tlv("0x113", "Uin", "10001")})}}),
         success(md5(kPassword), "credential")});
  const auto client = signIn("he@farm.test", std::string(kPassword) + "more");

  EXPECT_THAT(heard_, ElementsAre("0"));
  EXPECT_EQ(client->nickName(), "小禾");
  // The hash starts at 5381 and takes hash * 33 + character over the SKey "@k": 177637 after the
  // first character, 5862128 after the second.
  EXPECT_EQ(client->g_tk(), std::to_string((5381 * 33 + '@') * 33 + 'k'));
  EXPECT_EQ(client->CpToken(), "10001@k" + std::to_string(202624 * 3));
  const auto requests = received("drevlin_http");
  EXPECT_EQ(open(requests.at(0))["TLV"][1]["0x112"]["Name"], "he@farm.test");
  const Value login = open(requests.at(1));
  EXPECT_THAT(login.keys(), ElementsAre("Uin", "SubCmd", "IpSig", "TLV"));
  // The block's key depends on password and account: it is the MD5 of the password's MD5 followed
  // by the number in eight bytes, 10001 being 0x2711. The block itself repeats that number and
  // holds the service's Time as 01020304 and the configured 353 as 00000161.
  const Bytes block = TeaEncrypt::decrypt(*base64Decode(login["TLV"][0]["0x106"]["A1"].toText()),
                                          md5(md5(kPassword) + *hexDecode("0000000000002711")));
  EXPECT_EQ(hexEncode(block),
            "000100000029000003500000010000000001000000000000271101020304"
            "0000016101" +
                md5Hex(kPassword) + md5Hex(kPassword) + "0000");
}

TEST_F(AccountLoginTest, SignsInAgainByACredentialThatNoFileHoldsInTheClear) {
  serve({success(md5(kPassword), "first credential")});
  signIn("10001", kPassword);
  restart();
  for (const auto& file : std::filesystem::recursive_directory_iterator(storageFolder_)) {
    if (!file.is_regular_file()) continue;
    // The client keeps the credential in base64, so that is the form to search for; the raw text
    // would be missing even from an unprotected file.
    EXPECT_FALSE(contains(server::readWholeFile(file.path()), base64Encode("first credential"))) << file;
  }

  // This reply is sealed with the key from the first one, so it can be opened only if that key
  // outlived the restart too.
  serve({success(kNextKey, "second")});
  const auto client = signIn("10001", "");
  EXPECT_EQ(open(received("drevlin_http").back())["TLV"][1]["0x10a"]["A2"], base64Encode("first credential"));
  EXPECT_EQ(client->loginInfos().at(0)->session_a2, base64Encode("second"));
  // No credential is stored for 10002, so this ends in 93 while the queue of replies is already
  // empty.
  signIn("10002", "");
  EXPECT_THAT(heard_, ElementsAre("0", "0", "93请重新输入密码!"));
}

TEST_F(AccountLoginTest, EveryFailureEndsInOneResultAndStoresNothing) {
  signIn("小禾", kPassword);
  // These three replies serve the next two sign-ins: the empty one brings no result of its own,
  // code 1 comes out with its decoded text, and code 0 without a TLV counts as 91.
  serve({Value::map(), Value::map({{"ReplyCode", 1}, {"TLV", Value::list({tlv("0xa", "Error", base64Encode("错"))})}}),
         Value::map({{"ReplyCode", 0}})});
  signIn("10001", kPassword);
  signIn("10001", kPassword);
  answer("drevlin", "garbage");
  signIn("10001", kPassword);
  answer("drevlin", "", 301);
  signIn("10001", kPassword);
  drop("drevlin");
  signIn("10001", kPassword);
  stall("drevlin");
  const auto client = signIn("10001", kPassword);
  // Long enough for the timeout, which reports 94; the stalled reply released afterwards must not
  // add a second result.
  loop().advance(21000);
  release();
  loop().settle();

  EXPECT_THAT(heard_, ElementsAre("92用户名不存在。", "1错", "91网络通信失败。", "91网络通信失败。", "95301",
                                  "91网络通信失败。", "94网络通信超时"));
  EXPECT_TRUE(client->loginInfos().empty());
}

TEST_F(AccountLoginTest, KeepsTheFiveLatestAccountsAndProtectsThoseOfAnEarlierBuild) {
  const auto store = SharedObject::getLocal("Tillora_Mobile");
  store->data().set("userloginInfo", *parseJson(R"([{"uin":"1","session_a2":"plain","st_key":[7]}])"));
  auto accounts = make<Vantlock>();
  // The newest account stands first and a repeated one moves to the front, which gives 2 5 4 3 1.
  // Later 6 pushes out 1, delUserLoginPwd takes out 6, and 4 is deleted by number, leaving 2 5 3.
  for (const char* uin : {"2", "3", "4", "5", "2"}) accounts->pushLoginInfo(make<UserLoginInfo>(uin));
  EXPECT_FALSE(contains(toJson(store->data()), "plain"));
  EXPECT_EQ(make<Vantlock>()->getUserLoginInfoByUin("1")->session_a2, "plain");

  accounts->pushLoginInfo(make<UserLoginInfo>("6"));
  accounts->delUserLoginPwd();
  accounts->delUserLoginInfoByUin("4");
  std::string order;
  for (accounts = make<Vantlock>(); const auto& account : accounts->loginInfos()) order += account->uin;
  EXPECT_EQ(order, "253");
}

TEST_F(AccountLoginTest, TheWidgetSignsInThroughACodeAndThenByItself) {
  serve({kAsksForCode, success(md5(kPassword), "credential"), success(kNextKey, "renewed")});
  auto widget = showWidget();
  tap(form_->child("login"));
  tap(form_->child("autoLoginCheckBox"));
  tap(form_->child("uin"), "10001");
  tap(form_->child("psw"), kPassword);
  stage().pressKey(KeyboardEvent::ENTER);
  loop().settle();
  // The quote has to be escaped on its way into the JSON of the request.
  tap(stage().child("PicCodeViewUI/piccode"), "a\"b");
  tap(stage().child("PicCodeViewUI/submitBtn"));
  EXPECT_EQ(open(received("drevlin_http").back())["TLV"][1]["0x2"]["Code"], "a\"b");
  widget->destroy();

  // Destroyed before its automatic sign-in is due, this widget must stay silent and leave the last
  // reply to the next one.
  showWidget()->destroy();
  widget = showWidget();
  loop().advance(1100);
  EXPECT_THAT(heard_, ElementsAre("登录失败！帐号密码不能为空！", "正在登录...10001", "请输入验证码.",
                                  "登录成功！0000010001", "正在登录...10001", "登录成功！0000010001"));

  widget->showLoginView();
  tap(form_->child("uin"), "9");
  tap(form_->child("selectedUinPanel/btnCallOut"));
  // Choosing a remembered account fills the password field with its stored credential, not with a
  // password.
  tap(form_->child("selectedUinPanel/btns0"));
  EXPECT_EQ(form_->text("uin").text(), "10001");
  EXPECT_EQ(form_->text("psw").text(), base64Encode("renewed"));
}

TEST_F(AccountLoginTest, TheServicesPagesAndTheCodePanelStandWhereTheyBelong) {
  setSetting("hosts.account_security", "safe.tillora.test");
  setSetting("hosts.account_portal", "m.tillora.test");
  serve({kAsksForCode});
  auto widget = showWidget();
  std::vector<std::string> opened;
  for (const char* button : {"forgetPSWBtn", "zc"}) {
    // Unlike the fixture's tap, this does not settle the loop: the page must be on top of the
    // stage at once.
    stage().tap(form_->child(button).getBounds(nullptr).center());
    const auto page = stage().getChildAt(stage().numChildren() - 1).as<WebView>();
    opened.push_back(page ? page->location() : "");
    if (page) tap(stage().child("DefaultCloseButton"));
  }
  EXPECT_THAT(opened, ElementsAre("https://safe.tillora.test/cn/findpsw/findpsw_index", "https://m.tillora.test/reg"));

  tap(form_->child("uin"), "10001");
  tap(form_->child("psw"), kPassword);
  stage().pressKey(KeyboardEvent::ENTER);
  loop().settle();
  // Its origin, not its middle, lies at the middle of the top edge.
  const DisplayObject& panel = stage().child("PicCodeViewUI");
  EXPECT_EQ(panel.position(), Point(std::max(stage().stageWidth(), stage().stageHeight()) / 2, 0));
  EXPECT_NEAR(panel.getBounds(nullptr).x, panel.x(), 1);
  widget->destroy();
}

TEST_F(AccountLoginTest, TheSessionHolderPassesEachStageOn) {
  serve({kAsksForCode, Value::map({{"ReplyCode", 15}}), success(md5(kPassword), "credential")});
  const auto holder = make<LoginFerrin>("256", "1");
  hearProgress(*holder);
  holder->startDrevlin("10001", kPassword);
  loop().settle();
  EXPECT_EQ(holder->loginInfo->picData, "pic");
  holder->submitPicCode("x");
  loop().settle();
  // A sign-in refused with code 15 must leave the holder able to start over, and this attempt
  // succeeds.
  holder->startDrevlin("10001", kPassword);
  loop().settle();

  EXPECT_THAT(heard_, ElementsAre("正在登录...", "验证码错误", "登录失败！", "正在登录...", "登录成功！10001"));
  holder->delUin("10001");
  EXPECT_FALSE(holder->getUin("10001"));
}

}  // namespace
}  // namespace tillora::vantlock
