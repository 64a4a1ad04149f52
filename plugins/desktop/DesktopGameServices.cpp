/*
 * Simulates sign-in, leaderboard panels and score submission over the platform's shared overlay. A
 * ticket of 0 means no panel of that kind is up or waiting; any other value came from present and
 * is needed to dismiss it. Sign-in starts in signIn and ends in finishSignIn, while scores pass
 * through store, which also supplies the best score a panel shows.
 */
#include "plugins/desktop/DesktopGameServices.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "plugins/desktop/DesktopScript.h"
#include "plugins/gameservices/GameServicesListener.h"

namespace plugins {

namespace {

// 1234567 -> "1,234,567".
std::string groupedDigits(long value) {
    // Subtracting from 0UL gives the magnitude even of the smallest long, whose own negation would
    // overflow.
    const unsigned long magnitude =
        value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    std::string digits = std::to_string(magnitude);
    // Works from the right, so an insertion never shifts a position still to come: for -1234567
    // the commas go in at 4 and then 1, and the sign is added last. Up to three digits the start
    // is 0 or below and no comma is added.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

void DesktopGameServices::setListener(GameServicesListener* listener) {
    record("setListener");
    listener_ = listener;
}

bool DesktopGameServices::isSignedIn() {
    record("isSignedIn");
    return signedIn_;
}

void DesktopGameServices::signIn() {
    record("signIn");
    if (signedIn_) {
        reportStatus(GameServicesListener::kConnected);
        return;
    }
    if (isPromptShown()) {
        engine::Log::print("GameServices: the sign-in prompt is already shown");
        return;
    }
    promptTicket_ = platform().overlay().present(
        {"Google Play Games",
         "Sign in to keep your scores on the leaderboard.",
         {{"Sign in", [this] { finishSignIn(true); }}, {"Cancel", [this] { finishSignIn(false); }}}});
}

bool DesktopGameServices::finishSignIn(bool ok) {
    if (!isPromptShown()) {
        engine::Log::print("GameServices: no sign-in prompt is shown");
        return false;
    }
    platform().noteAnswer(DesktopScript::signInLine(ok));
    platform().overlay().dismiss(promptTicket_);
    // Cleared before the status is reported, so a listener that calls signIn again from its
    // callback after a cancel gets a new prompt.
    promptTicket_ = 0;
    signedIn_ = ok;
    reportStatus(ok ? GameServicesListener::kConnected : kSignInCancelled);
    return true;
}

void DesktopGameServices::showLeaderboard(const std::string& name) {
    record("showLeaderboard", {name});
    if (!signedIn_) {
        engine::Log::print("GameServices: not signed in; leaderboard \"%s\" not shown", name.c_str());
        return;
    }
    if (leaderboardTicket_ != 0) closeLeaderboard();
    // An empty optional means no stored score, which reads differently from a best of 0.
    std::optional<long> best = store().best(name);
    leaderboardTicket_ =
        platform().overlay().present({name,
                                      best ? "Your best: " + groupedDigits(*best) : "No score yet",
                                      {{"Close", [this] { closeLeaderboard(); }}}});
}

void DesktopGameServices::submitScore(const std::string& name, long score) {
    record("submitScore", {name, std::to_string(score)});
    const bool isBest = store().submit(name, score);
    if (listener_) listener_->onScoreSubmitted(name, score, isBest);
}

LeaderboardStore& DesktopGameServices::store() {
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + kStoreFile;
    // The path is worked out on each call, so a changed writable folder replaces the store and
    // ends the life of references returned earlier.
    if (!store_ || store_->path() != path) store_ = std::make_unique<LeaderboardStore>(path);
    return *store_;
}

void DesktopGameServices::reset() {
    clearCalls();
    listener_ = nullptr;
    store_.reset();
    signedIn_ = false;
    promptTicket_ = 0;
    leaderboardTicket_ = 0;
}

void DesktopGameServices::reportStatus(int status) {
    if (listener_) listener_->onConnectionStatusChanged(status);
}

void DesktopGameServices::closeLeaderboard() {
    platform().overlay().dismiss(leaderboardTicket_);
    leaderboardTicket_ = 0;
}

}  // namespace plugins
