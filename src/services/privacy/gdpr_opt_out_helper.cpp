/*
 * Checks a typed e-mail address and carries out the two data requests. Deletion goes out as an
 * HTTP DELETE with a JSON body, while access becomes a mailto link that the platform opens for the
 * player. Endpoint, key, version and recipient are read from the app config at each call, and
 * nothing is kept between calls.
 */
#include "services/privacy/gdpr_opt_out_helper.h"

#include "app/app_info.h"
#include "app/config/app_config.h"
#include "app/localization/localization.h"
#include "contexts/contexts.h"
#include "engine/platform/device.h"
#include "util/strings.h"
#include "util/uri.h"

namespace halvane::GdprOptOutHelper {
namespace {

struct DeleteDataRequestData {
    std::string EmailAddress;
    std::string Idfv;
    std::string AdvertisingId;

    // The quoted keys are what the server receives, so renaming a member must leave them as they
    // are.
    engine::Json ToJson() const {
        return engine::Json::Object{{"EmailAddress", EmailAddress}, {"Idfv", Idfv}, {"AdvertisingId", AdvertisingId}};
    }
};

bool IsAsciiLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

}  // namespace

bool LooksLikeEmailAddress(std::string_view text) {
    // The search starts at index 1, so at least one character stands before the '@' that is found.
    const std::size_t at = text.find('@', 1);
    if (at == text.npos) return false;
    for (std::size_t dot = at + 2; dot + 1 < text.size(); ++dot) {
        if (text[dot] == '.' && IsAsciiLetter(text[dot + 1])) return true;
    }
    return false;
}

void SendDeleteDataRequest(Contexts& contexts, const std::string& email, const std::string& idfv,
                           const std::string& advertisingId, std::function<void(const WebResponse&)> onComplete) {
    const IAppConfig& config = contexts.config.app();
    // Captures by reference, so it may only run while this call's arguments are alive.
    const auto build = [&](engine::WebRequest& request) {
        request.SetJsonBody(DeleteDataRequestData{email, idfv, advertisingId}.ToJson().Write());
        request.Headers["x-api-key"] = config.GdprDeleteDataKey;
        request.Headers["x-api-version"] = config.GdprDeleteDataVersion;
    };
    WebRequestHelper::SendWebRequest(config.GdprDeleteDataUrl, "DELETE", build, std::move(onComplete));
}

bool OpenAccessDataMail(Contexts& contexts, const std::string& email, const std::string& advertisingId) {
    const std::string& recipient = contexts.config.app().PrivacyEmailAddress;
    if (recipient.empty()) return false;

    const Localization& texts = *contexts.app.localization().value;
    const std::string subject = fmt::format("{}: {}", AppInfo::kProductName, texts.GdprDataAccessTitle());
    // Mail bodies break lines with CRLF, which the encoding below turns into %0D%0A.
    const std::string body = fmt::format("{}: {}\r\n{}: {}", texts.GdprDataEmailLabel(), email,
                                         texts.GdprDataAdvertisingIdLabel(), advertisingId);
    // Encoded, what was typed cannot add a recipient, and the link is never refused and so quoted in the log.
    return engine::Device::Instance().OpenUrl(fmt::format("mailto:{}?subject={}&body={}",
                                                          ReplaceAll(PercentEncode(recipient), "%40", "@"),
                                                          PercentEncode(subject), PercentEncode(body)));
}

}  // namespace halvane::GdprOptOutHelper
