/*
 * Starts every load of one table at once and hands each parsed document to its holder as the
 * answer arrives, in whatever order. A count of outstanding answers decides when the work ends, so
 * one failed file does not stop the others from being stored. The step then ends with an error if
 * at least one file failed.
 */
#include "game/workers/LoadGameConfigWorker.h"

#include "game/app/FarmVars.h"
#include "game/configs/ActivityInfo.h"
#include "game/configs/Addon.h"
#include "game/configs/CashConfig.h"
#include "game/configs/CooperativeInfo.h"
#include "game/configs/DataZH.h"
#include "game/guest/GuestModeManager.h"
#include "game/services/resource/Resource.h"
#include "game/utils/EventRecorder.h"

namespace tillora {
namespace {

// Gives a holder whose setXml() reports nothing the signature that the table needs. It returns
// true, so only the main data can refuse a document.
template <class Holder>
bool hold(Xml document) {
  Holder::setXml(std::move(document));
  return true;
}

bool holdMainData(Xml document) { return DataZH::setXml(std::move(document), GuestModeManager::gi().guestMode()); }

}  // namespace

struct LoadGameConfigWorker::ConfigFile {
  std::string (FarmVars::*url)();
  const char* packaged;
  bool (*store)(Xml);
  const char* failureText;
  int failureMilestone;
};

const LoadGameConfigWorker::ConfigFile LoadGameConfigWorker::kFiles[] = {
    {&FarmVars::addon_URL, "addon_m_v_0.xml", hold<Addon>, "加载addon文件失败",
     EventRecorder::LOGIN_FLOW_LOAD_ADDON_FAILED},
    {&FarmVars::dataZH_URL, "data_zh_CN_m_v_0.xml", holdMainData, "加载作物数据文件失败",
     EventRecorder::LOGIN_FLOW_LOAD_DATA_FAILED},
    {&FarmVars::activity_info_m_URL, "activity_info_m_v_0.xml", hold<ActivityInfo>, "加载奖励配置文件失败",
     EventRecorder::LOGIN_FLOW_LOAD_ACTIVITYINFO_FAILED},
    {&FarmVars::cooperativeInfo_URL, "cooperativeInfo_v_0.xml", hold<CooperativeInfo>, "加载合作社数据文件失败",
     EventRecorder::LOGIN_FLOW_LOAD_COOPERATICEINFO_FAILED},
};

void LoadGameConfigWorker::start() {
  FarmWorker::start();
  // The full count stands before the first request, so an answer that comes during the loop cannot
  // end the work early.
  awaited_ = std::size(kFiles);
  failed_ = false;
  announce("加载关键配置......");

  const bool guest = GuestModeManager::gi().guestMode();
  for (const ConfigFile& file : kFiles) {
    const std::string url = guest ? file.packaged : app().replaceCurlowUrl((app().appData().*file.url)());
    app().loadResourceWithVersion(
        url, weak(this, [this, &file](const Ref<Resource>& resource) { onLoaded(file, *resource); }));
  }
}

void LoadGameConfigWorker::onLoaded(const ConfigFile& file, const Resource& resource) {
  // Failures count down too: with four files, the fourth answer takes the count from 1 to 0.
  const bool last = --awaited_ == 0;
  if (resource.xml() && file.store(resource.xml())) {
    // Waits for the last file and needs all of them stored.
    if (last && !failed_) CashConfig::initCashIsOpen();
    app().dispatch(Consts::EVENT_CONFIG_LOADED, resource.url);
  } else {
    failed_ = true;
    app().showTopTip("读取配置文件失败!");
    announce(file.failureText);
    EventRecorder::setReportFlag(file.failureMilestone);
  }
  if (last) failed_ ? workError() : workComplete();
}

}  // namespace tillora
