// Telemetry, logs and the probe page. Everything is accepted and nothing is kept.
#include "server/Feature.h"

namespace tillora::server {
namespace {

// Nobody is ever told to take a rest.
Value playTime(Call&) { return ok({{"result", Value::map({{"instructions", Value::list()}})}}); }

const Feature kFeature({
    .name = "reports",
    .routes =
        {
            {"/probe", acknowledge, Access::Open},
            {"/cgi-bin/v.cgi", acknowledge, Access::Open},
            {"/cgi-bin/cgi_app_report", acknowledge, Access::Open},
            {"/cgi-bin/cgi_mobile_log_report", acknowledge, Access::Open},
            {"/cgi-bin/cgi_ios_zk", playTime, Access::Signature},
            {"/cgi-bin/cgi_farm_korrin_report", acknowledge, Access::Account},
        },
});

}  // namespace
}  // namespace tillora::server
