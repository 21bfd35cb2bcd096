/*
 * Runs real-name verification and the minors' play-time check. A request takes the name and card
 * number from the settings store, posts them from a coroutine task and hands the parsed answer to
 * OnRealNameCertifyRespon, which stores the results and picks the next pane. Panes are opened
 * through OpenPane, which tests the remote switch and makes the dialog on first use. OnFrame
 * repeats the play-time check for verified players. The dialog reference, request count and
 * spending limits sit in one State outside the singleton, so static methods reach them without an
 * instance.
 */
#include "framework/compliance/RealNameAuthManager.h"

#include <fmt/format.h>

#include <random>
#include <utility>

#include "framework/compliance/CADPACanvas.h"
#include "framework/compliance/CertifyResponse.h"
#include "framework/compliance/ComplianceComponentTypes.h"
#include "framework/compliance/IDCardNumber.h"
#include "framework/compliance/MinorsPlayCalendar.h"
#include "framework/compliance/RealNameAuthCanvas.h"
#include "framework/compliance/RealNameCertifyInfo.h"
#include "framework/core/CorvaneManager.h"
#include "framework/core/PublisherWebServer.h"
#include "framework/record/GameSettingsPrefs.h"
#include "framework/services/app/AppManager.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/base/Log.h"
#include "platform/base/PersonalText.h"
#include "platform/core/Prefab.h"
#include "platform/time/Clock.h"
#include "platform/time/DeviceClock.h"

namespace corvane {
namespace {

struct State {
    // Empty until OpenPane first makes the dialog, so users of Canvas() have to test for null.
    engine::Ref<RealNameAuthCanvas> realNameAuthCanvas;
    int requestsInFlight = 0;
    // A negative value in either limit lifts both in IsCanBuy, so the game starts without spending
    // limits.
    std::int32_t payBalanceOfMonth = -1;
    std::int32_t maxPayEveryTime = -1;
};

// The state is built on the first call, so it is ready whatever order other statics are
// initialised in.
State& Shared() {
    static State state;
    return state;
}

// Counts a request from the moment it is sent until its task ends, however it ends.
class InFlight {
public:
    InFlight() { ++Shared().requestsInFlight; }
    ~InFlight() { --Shared().requestsInFlight; }
    // A copy would count down a second time for a single count up, so copying is ruled out.
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
};

// A new GUID as 32 lower-case hex digits, no dashes.
std::string NewGuid() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> hexDigit(0, 15);
    std::string guid(32, '0');
    for (char& c : guid) {
        c = "0123456789abcdef"[hexDigit(device)];
    }
    guid[12] = '4';  // version 4
    // The digit after the third group's end carries the GUID variant. Draws run from 0 to 15, so
    // the remainder by 4 picks each of the four digits equally often; a draw of 7 gives 3, hence
    // 'b'.
    guid[16] = "89ab"[hexDigit(device) % 4];
    return guid;
}

// The text with the stored name and card number masked wherever they occur, for a log line made
// from what the service sent back.
std::string WithoutPersonalData(std::string text) {
    for (const std::string& personal :
         {RealNameAuthManager::RealNameAuthIDCard(), RealNameAuthManager::RealNameAuthRealName()}) {
        // An empty string is found at every position, so without this skip the search below would
        // not move forward.
        if (personal.empty()) {
            continue;
        }
        const std::string masked = engine::MaskPersonalText(personal);
        for (std::size_t at = text.find(personal); at != std::string::npos; at = text.find(personal, at)) {
            text.replace(at, personal.size(), masked);
            // Continuing behind the mask keeps it from being searched again, so the loop ends even
            // if a mask contains the text it replaced.
            at += masked.size();
        }
    }
    return text;
}

void RegisterComponentTypesOnce() {
    // The comma expression runs the registration while the static is initialised, which happens
    // once however often this function is called.
    static const bool registered = (RegisterComplianceComponentTypes(), true);
    (void)registered;
}

nlohmann::ordered_json PaneJson(const RealNameAuthCanvas* canvas) {
    if (!canvas) {
        return nullptr;
    }
    auto pane = canvas->CurrentPane();
    return pane ? nlohmann::ordered_json(RealNameAuthPaneName(*pane)) : nlohmann::ordered_json(nullptr);
}

}  // namespace

std::string_view RealNameAuthPaneName(RealNameAuthPaneId pane) {
    switch (pane) {
        case RealNameAuthPaneId::Register:
            return "Register";
        case RealNameAuthPaneId::RegisterSucc:
            return "RegisterSucc";
        case RealNameAuthPaneId::RegisterFail:
            return "RegisterFail";
        case RealNameAuthPaneId::Info:
            return "Info";
        case RealNameAuthPaneId::TimeLimit:
            return "TimeLimit";
        case RealNameAuthPaneId::PayLimit:
            return "PayLimit";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return "Register";
}

void RealNameAuthManager::Init() {
    RegisterComponentTypesOnce();
    Instance();
    const int year = engine::DeviceClock::Now().Year();
    if (!MinorsPlayCalendar::Current().ListsYear(year)) {
        engine::Log::Warningf(
            "RealNameAuthManager: the holiday lists do not cover {}; minors' play days follow the weekdays "
            "alone",
            year);
    }
    engine::AutomationHooks::Main().SetDumpSection("realName", [] { return DumpJson(); });
}

void RealNameAuthManager::StartVerification() {
    ShowRealNameAuthCanvas();
}

void RealNameAuthManager::OnCreated() {
    checkTimeInterval_ = CheckTimeIntervalSeconds;
}

void RealNameAuthManager::OnFrame() {
    checkTimeInterval_ -= static_cast<float>(engine::Clock::DeltaTime());
    // The timer also runs down while the player is unverified. Someone who verifies after five
    // minutes is therefore checked on the next frame, not a minute later.
    if (IsRealNameAuthed() && checkTimeInterval_ <= 0.0f) {
        CheckTimeLimit();
        // The interval is set afresh, not added, so overshoot is dropped: a check made at -0.3 is
        // still followed by a full 60 seconds.
        checkTimeInterval_ = CheckTimeIntervalSeconds;
    }
}

// Stored results.

bool RealNameAuthManager::IsRealNameAuthed() {
    return GameSettingsPrefs::GetBool(IsRealNameAuthedKey, false);
}
void RealNameAuthManager::SetIsRealNameAuthed(bool authed) {
    GameSettingsPrefs::SetBool(IsRealNameAuthedKey, authed);
}
std::string RealNameAuthManager::RealNameAuthRealName() {
    return GameSettingsPrefs::GetPersonalString(RealNameKey);
}
void RealNameAuthManager::SetRealNameAuthRealName(std::string_view name) {
    GameSettingsPrefs::SetPersonalString(RealNameKey, name);
}
std::string RealNameAuthManager::RealNameAuthIDCard() {
    return GameSettingsPrefs::GetPersonalString(IDCardKey);
}
void RealNameAuthManager::SetRealNameAuthIDCard(std::string_view idCard) {
    GameSettingsPrefs::SetPersonalString(IDCardKey, idCard);
}
std::string RealNameAuthManager::RealNameAuthPlayerId() {
    return GameSettingsPrefs::GetString(PlayerIdKey, "");
}
void RealNameAuthManager::SetRealNameAuthPlayerId(std::string_view playerId) {
    GameSettingsPrefs::SetString(PlayerIdKey, playerId);
}
std::int32_t RealNameAuthManager::RealNameAuthAge() {
    return GameSettingsPrefs::GetInt(AgeKey, 0);
}
void RealNameAuthManager::SetRealNameAuthAge(std::int32_t age) {
    GameSettingsPrefs::SetInt(AgeKey, age);
}
bool RealNameAuthManager::RealNameAuthIsAdult() {
    return GameSettingsPrefs::GetBool(IsAdultKey, false);
}
void RealNameAuthManager::SetRealNameAuthIsAdult(bool adult) {
    GameSettingsPrefs::SetBool(IsAdultKey, adult);
}
std::string RealNameAuthManager::RealNameAuthAIKey() {
    return GameSettingsPrefs::GetString(AIKeyKey, NewGuid());
}

// Panes.

bool RealNameAuthManager::RemoteSwitchOn() {
    return AppManager::GetBool(RemoteSwitch);
}

void RealNameAuthManager::OpenPane(RealNameAuthPaneId paneId) {
    // With the switch off no dialog is made, and one that already exists keeps its current pane.
    if (!RemoteSwitchOn()) {
        return;
    }
    State& state = Shared();
    if (!state.realNameAuthCanvas) {
        RegisterComponentTypesOnce();
        engine::SceneObject* object = engine::Prefabs::Instantiate(CanvasTemplate);
        RealNameAuthCanvas* canvas = object ? object->GetComponent<RealNameAuthCanvas>() : nullptr;
        if (!canvas) {
            engine::Log::Errorf("RealNameAuthManager: no dialog template at '{}'", CanvasTemplate);
            return;
        }
        // Stored only once the component has been found, so after a failed attempt the reference
        // stays empty and the next call tries again.
        state.realNameAuthCanvas = canvas;
        object->SetActive(false);
    }
    state.realNameAuthCanvas->SwitchPane(paneId);
}

bool RealNameAuthManager::ShowRealNameAuthCanvas() {
    if (IsRealNameAuthed()) {
        CheckTimeLimit();
    } else {
        OpenPane(RealNameAuthPaneId::Register);
    }
    // Read from the dialog itself because OpenPane may have done nothing, with the switch off or
    // the template missing. A verified player within play time also gets false, unless a dialog
    // was already up.
    const RealNameAuthCanvas* canvas = Canvas();
    return canvas && canvas->Object().ActiveInHierarchy();
}

void RealNameAuthManager::ShowRealNameAuthInfo() {
    OpenPane(RealNameAuthPaneId::Info);
}

RealNameAuthCanvas* RealNameAuthManager::Canvas() {
    return Shared().realNameAuthCanvas.Get();
}

void RealNameAuthManager::ShowCADPACanvas() {
    // Repeated here so that this dialog's component types are registered even if neither Init nor
    // OpenPane has run.
    RegisterComponentTypesOnce();
    engine::SceneObject* object = engine::Prefabs::Instantiate(CADPATemplate);
    CADPACanvas* canvas = object ? object->GetComponent<CADPACanvas>() : nullptr;
    if (!canvas) {
        engine::Log::Errorf("RealNameAuthManager: no dialog template at '{}'", CADPATemplate);
        return;
    }
    const auto appConfig = CorvaneManager::AppConfig();
    // The notice opens with an empty text when there is no app configuration.
    canvas->OnOpen(appConfig ? appConfig->CADPADesc : std::string());
}

// Local checks.

bool RealNameAuthManager::IsRealNameValid(std::string_view realName) {
    // One character other than ASCII whitespace is enough: "  " and the empty string fail, " x "
    // passes.
    return realName.find_first_not_of(" \t\n\v\f\r") != std::string_view::npos;
}

bool RealNameAuthManager::IsIDValid(std::string_view idNum) {
    return id_card::IsIDValid(idNum);
}

bool RealNameAuthManager::CheckIDCard18(std::string_view idCard) {
    return id_card::CheckIDCard18WithLog(idCard);
}

bool RealNameAuthManager::CheckIDCard15(std::string_view idCard) {
    return id_card::CheckIDCard15(idCard);
}

std::int32_t RealNameAuthManager::GetAgeFromIDCard() {
    const auto birth = id_card::BirthDate(RealNameAuthIDCard());
    if (!birth) {
        engine::Log::Error("GetAgeFromIDCard : 生日验证错误");
        // Age 0 makes the caller store the player as a minor, so an unreadable birth date leads to
        // the stricter treatment.
        return 0;
    }
    return id_card::AgeOn(*birth, engine::DeviceClock::Now());
}

// The request.

std::string RealNameAuthManager::VerifyUrl() {
    return PublisherWebServer::UrlOf(VerifyPath);
}

void RealNameAuthManager::RealNameCertifyRequest() {
    // The notice goes up before the task starts, so that the answer handler, which closes it,
    // cannot run first.
    if (RealNameAuthCanvas* canvas = Canvas()) {
        canvas->ShowWaitingTip();
    }
    if (RealNameAuthManager* manager = Instance()) {
        manager->StartTask(manager->RealNameCertify(&OnRealNameCertifyRespon));
    }
}

engine::Task RealNameAuthManager::RealNameCertify(
    std::function<void(engine::HttpsOutcome, CertifyResult)> resultAction) {
    const auto appConfig = CorvaneManager::AppConfig();
    // The values are matched by position to appKey, name, idNum, ai and userId. All five are
    // strings, so a swapped pair would compile and send the wrong fields.
    const RealNameCertifyInfo info{appConfig ? appConfig->TobrinWebConfigKey : std::string(),
                                   RealNameAuthRealName(), RealNameAuthIDCard(), RealNameAuthAIKey(), "0"};
    // Only the ai value is logged; the full body holds the name and card number, which must stay
    // out of the log.
    engine::Log::Info("RealNameAuthManager RealNameCertify jsonStr : " + info.ai);
    // Lives in the coroutine frame, so the request still counts while resultAction runs and is
    // released when the frame goes, also if the task is dropped during the wait.
    InFlight inFlight;
    engine::HttpsPost post = engine::HttpsPost::Start(
        {VerifyUrl(),
         ToJsonText(info),
         {{"Content-Type", "application/json;charset=utf-8"}, {"Accept", "application/json"}}});
    // Yields until the transfer has ended. The reference to post stays valid across the wait
    // because post is kept in the coroutine frame.
    co_await engine::WaitUntil([&post] { return post.Done(); });
    CertifyResult result = ResultOf(post.Outcome(), post.Body(), post.Error());
    resultAction(post.Outcome(), std::move(result));
}

void RealNameAuthManager::HandleCertifyAnswer(engine::HttpsOutcome outcome, std::string_view body,
                                              std::string_view error) {
    // Takes the same two steps as the task after its wait, without a request, so both routes store
    // the same results and open the same panes.
    OnRealNameCertifyRespon(outcome, ResultOf(outcome, body, error));
}

RealNameAuthManager::CertifyResult RealNameAuthManager::ResultOf(engine::HttpsOutcome outcome,
                                                                 std::string_view body,
                                                                 std::string_view error) {
    // A failed transfer gives an empty result and its body is not parsed.
    if (outcome != engine::HttpsOutcome::Success) {
        engine::Log::Error("RealNameAuthManager RealNameCertify error : " + std::string(error));
        return std::nullopt;
    }
    return certify_response::ObjectOf(body);
}

void RealNameAuthManager::OnRealNameCertifyRespon(engine::HttpsOutcome result, const CertifyResult& jObject) {
    if (RealNameAuthCanvas* canvas = Canvas()) {
        canvas->CloseWaitingTip();
    }
    // A transfer can succeed and still bring no usable object, so both are tested before the
    // answer is read.
    if (result != engine::HttpsOutcome::Success || !jObject) {
        OpenPane(RealNameAuthPaneId::RegisterFail);
        return;
    }
    const certify_response::Answer answer = certify_response::ReadAnswer(*jObject);
    engine::Log::Info(" RealNameAuthManager RealNameCertify succ jObject : " +
                      WithoutPersonalData(answer.text));
    // Code 1 is the only one accepted. Any other leaves the stored results untouched and opens the
    // fail pane.
    if (answer.code != 1) {
        engine::Log::Info(
            fmt::format(" RealNameAuthManager OnRealNameCertifyRespon fail code : {}", answer.code));
        OpenPane(RealNameAuthPaneId::RegisterFail);
        return;
    }
    SetIsRealNameAuthed(true);
    SetRealNameAuthPlayerId(answer.data);
    // The age has to be stored before the next line, which reads it back to decide on adulthood:
    // 18 gives adult, 17 or the fallback 0 gives minor.
    SetRealNameAuthAge(GetAgeFromIDCard());
    SetRealNameAuthIsAdult(RealNameAuthAge() > 17);
    OpenPane(RealNameAuthPaneId::RegisterSucc);
}

int RealNameAuthManager::RequestsInFlight() {
    return Shared().requestsInFlight;
}

// Play time.

bool RealNameAuthManager::IsPlayTimeExhausted() {
    // The adult flag defaults to false, so an unverified player counts as a minor here. OnFrame
    // and ShowRealNameAuthCanvas test for verification before they ask.
    if (RealNameAuthIsAdult()) {
        return false;
    }
    const engine::LocalDateTime now = engine::DeviceClock::Now();
    if (!MinorsPlayCalendar::Current().IsHolidayOrWeekend(now)) {
        return true;
    }
    // Only the hour counts: 20:00 and 20:59 both allow play, while 19:59 and 21:00 do not.
    return now.Hour() != 20;
}

bool RealNameAuthManager::CheckTimeLimit() {
    engine::Log::Info("RealNameAuthManager CheckTimeLimit");
    if (IsPlayTimeExhausted()) {
        OpenPane(RealNameAuthPaneId::TimeLimit);
        return true;
    }
    return false;
}

bool RealNameAuthManager::IsCanBuy(std::int32_t price) {
    const State& state = Shared();
    // Zero is a real limit, unlike a negative value: a balance of 0 refuses a price of 1.
    if (RealNameAuthIsAdult() || state.maxPayEveryTime < 0 || state.payBalanceOfMonth < 0) {
        return true;
    }
    // Both limits have to hold, and each may be met exactly. With a balance of 30 and a maximum of
    // 50 per purchase, 30 passes and 40 is refused. Nothing is deducted here; the balance changes
    // through SetPayLimits.
    return price <= state.payBalanceOfMonth && price <= state.maxPayEveryTime;
}

void RealNameAuthManager::SetPayLimits(std::int32_t balanceOfMonth, std::int32_t maxEveryTime) {
    Shared().payBalanceOfMonth = balanceOfMonth;
    Shared().maxPayEveryTime = maxEveryTime;
}

nlohmann::ordered_json RealNameAuthManager::DumpJson() {
    const RealNameAuthCanvas* canvas = Canvas();
    const bool shown = canvas && canvas->Object().ActiveInHierarchy();
    const RealNameAuthManager* manager = Instance();
    nlohmann::ordered_json dump;
    dump["switchOn"] = RemoteSwitchOn();
    dump["dialogShown"] = shown;
    // A hidden dialog may still have a current pane, so the pane is reported only while the dialog
    // is visible.
    dump["pane"] = shown ? PaneJson(canvas) : nlohmann::ordered_json(nullptr);
    dump["nameWarning"] = canvas && canvas->NameWarningShown();
    dump["idWarning"] = canvas && canvas->IDWarningShown();
    dump["waitingTip"] = canvas && canvas->WaitingTipShown();
    dump["requestsInFlight"] = RequestsInFlight();
    dump["verified"] = IsRealNameAuthed();
    dump["age"] = RealNameAuthAge();
    dump["adult"] = RealNameAuthIsAdult();
    dump["playerId"] = RealNameAuthPlayerId();
    // The timer falls below zero while the player is unverified, so it is clamped; 0 means that
    // the check is due.
    dump["nextCheckSeconds"] = manager ? std::max(0.0f, manager->CheckTimeInterval()) : 0.0f;
    dump["playTimeExhausted"] = IsPlayTimeExhausted();
    const engine::TextLabel* timeLimit = canvas ? canvas->TimeLimitText() : nullptr;
    dump["timeLimitText"] = timeLimit && timeLimit->Object().ActiveInHierarchy()
                                ? nlohmann::ordered_json(timeLimit->Text())
                                : nlohmann::ordered_json(nullptr);
    return dump;
}

void RealNameAuthManager::ResetForTests() {
    // Drops the dialog reference without destroying the dialog, and leaves the stored results and
    // the manager's timer alone.
    Shared() = State{};
}

}  // namespace corvane
