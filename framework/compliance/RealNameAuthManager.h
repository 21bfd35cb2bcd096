#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/compliance/RealNameAuthPaneId.h"
#include "framework/core/Singleton.h"
#include "platform/net/HttpsPost.h"

namespace corvane {

class RealNameAuthCanvas;

// Minors' protection: the player's real name and identity-card number are checked locally
// (GB 11643-1999), verified by the publisher's web service over HTTPS, and the outcome kept in
// the settings store; a verified minor may play only from 20:00 to 20:59 on Fridays, weekends and
// public holidays (MinorsPlayCalendar), checked once a minute of game time. Nothing is shown
// while the remote switch "real_name_certification_switch" is off.
//
// The name and the card number stay in memory for the run only: they are never written to the
// preferences file or the log, and dumps show them masked.
// Main thread only; the request itself runs on the HTTPS client's worker.
class RealNameAuthManager : public Singleton<RealNameAuthManager> {
public:
    static constexpr std::string_view kTypeName = "RealNameAuthManager";
    static constexpr std::string_view CanvasTemplate = "RealNameAuthCanvas";
    static constexpr std::string_view CADPATemplate = "CADPACanvas";
    static constexpr std::string_view RemoteSwitch = "real_name_certification_switch";
    static constexpr std::string_view VerifyPath = "/tobrinsdk/api/v5/ios/antiaddiction/realname/verify";
    static constexpr float CheckTimeIntervalSeconds = 60.0f;

    // Settings keys.
    static constexpr std::string_view IsRealNameAuthedKey = "IsRealNameAuthed";
    static constexpr std::string_view RealNameKey = "RealNameAuthRealName";
    static constexpr std::string_view IDCardKey = "RealNameAuthIDCard";
    static constexpr std::string_view PlayerIdKey = "RealNameAuthPlayerId";
    static constexpr std::string_view AgeKey = "RealNameAuthAge";
    static constexpr std::string_view IsAdultKey = "RealNameAuthIsAdult";
    static constexpr std::string_view AIKeyKey = "RealNameAuthAIKey";

    // The host's start: makes the manager (so its periodic check runs from now on), warns when
    // the holiday lists do not cover the current year, and adds the "realName" dump section.
    static void Init();
    // The host's entry after the splash: an unverified player with the switch on gets the
    // register pane, a verified one the play-time check.
    static void StartVerification();

    static bool IsRealNameAuthed();
    static void SetIsRealNameAuthed(bool authed);
    static std::string RealNameAuthRealName();
    static void SetRealNameAuthRealName(std::string_view name);
    static std::string RealNameAuthIDCard();
    static void SetRealNameAuthIDCard(std::string_view idCard);
    static std::string RealNameAuthPlayerId();
    static void SetRealNameAuthPlayerId(std::string_view playerId);
    static std::int32_t RealNameAuthAge();
    static void SetRealNameAuthAge(std::int32_t age);

    // Verified: the play-time check; otherwise the register pane. True when the dialog is up
    // afterwards, i.e. the game has to wait for it.
    static bool ShowRealNameAuthCanvas();
    static void ShowRealNameAuthInfo();
    static bool IsRealNameValid(std::string_view realName);
    static bool IsIDValid(std::string_view idNum);
    // Shows the waiting notice and posts the stored name and number to the service.
    static void RealNameCertifyRequest();

    static bool IsPlayTimeExhausted();
    // True when the time-limit pane was opened.
    static bool CheckTimeLimit();
    static bool IsCanBuy(std::int32_t price);

    // The age-rating notice; every call makes a new dialog.
    static void ShowCADPACanvas();

    // The verification service's address: the web server of the app configuration (or
    // --web-server) and VerifyPath.
    static std::string VerifyUrl();

    static RealNameAuthCanvas* Canvas();
    static int RequestsInFlight();
    float CheckTimeInterval() const { return checkTimeInterval_; }
    // The "realName" section of the state dump.
    static nlohmann::ordered_json DumpJson();

    // What the request task does once the transfer has ended, from its outcome, the answer's body
    // and the transport's error text: the fail pane, or the stored results and the success pane.
    static void HandleCertifyAnswer(engine::HttpsOutcome outcome, std::string_view body,
                                    std::string_view error);

    // The spending limits (no part of the game sets them); -1 for none.
    static void SetPayLimits(std::int32_t balanceOfMonth, std::int32_t maxEveryTime);
    static void ResetForTests();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    friend class RealNameAuthCanvas;

    using CertifyResult = std::optional<nlohmann::ordered_json>;
    static CertifyResult ResultOf(engine::HttpsOutcome outcome, std::string_view body,
                                  std::string_view error);
    static void OpenPane(RealNameAuthPaneId paneId);
    static bool CheckIDCard18(std::string_view idCard);
    static bool CheckIDCard15(std::string_view idCard);
    engine::Task RealNameCertify(std::function<void(engine::HttpsOutcome, CertifyResult)> resultAction);
    static void OnRealNameCertifyRespon(engine::HttpsOutcome result, const CertifyResult& jObject);
    static std::int32_t GetAgeFromIDCard();
    static bool RealNameAuthIsAdult();
    static void SetRealNameAuthIsAdult(bool adult);
    static std::string RealNameAuthAIKey();
    static bool RemoteSwitchOn();

    float checkTimeInterval_ = CheckTimeIntervalSeconds;
};

}  // namespace corvane
