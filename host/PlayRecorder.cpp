/*
 * Turns callbacks from the host, the desktop platform and the HTTP client into frame-stamped
 * events and writes them as timed script lines. Each callback builds an event, add() stamps it
 * with the frames run since the recorder was made, and flush() writes the settled ones from the
 * front of pending_. Around a touch the expected order is touch(), then any answers it brings
 * about, then touchApplied(). open() makes the recorder, attach() connects it, and finish(), which
 * the destructor also calls, writes what is left and ends the recording.
 */
#include "host/PlayRecorder.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/base/Director.h"
#include "engine/platform/HttpClient.h"
#include "host/Host.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "plugins/overlay/PlatformOverlay.h"

using engine::Director;

namespace {

// The longest wait a script line takes.
constexpr double kMaxWaitSeconds = 3600;

// The shortest text that reads back as the same float, so a replayed touch
// lands on exactly the recorded point.
std::string number(float value) {
    char text[64];
    // More decimals are tried until the text reads back equal: 100.25 gives "100", "100.2", then
    // "100.25", where the loop stops. If nine decimals are not enough, the last attempt is kept.
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

// Seconds with no more digits than they need ("0.3", "1.0167").
std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    // The four decimals guarantee a point in the text, so stripping zeros stops there: 10 goes
    // from "10.0000" to "10." to "10", not to "1".
    std::string out = text;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

const char* phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Down:
            return "down";
        case TouchPhase::Move:
            return "move";
        case TouchPhase::Up:
            return "up";
        case TouchPhase::Cancel:
            return "cancel";
    }
    return "";
}

std::string touchLine(TouchPhase phase, const engine::Vec2& point) {
    if (phase == TouchPhase::Cancel) return "cancel";
    return std::string(phaseName(phase)) + " " + number(point.x) + " " + number(point.y);
}

// The path of an address, without its query (which may carry the player's data).
std::string pathOf(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (path == std::string::npos) return "/";
    // Without a '?' the count comes out huge, and substr simply stops at the end of the string.
    return url.substr(path, url.find('?', path) - path);
}

bool panelShown() {
    const auto* overlay =
        dynamic_cast<const plugins::PlatformOverlay*>(Director::getInstance()->getOverlay());
    return overlay && overlay->isShowingPanel();
}

}  // namespace

std::unique_ptr<PlayRecorder> PlayRecorder::open(const std::string& path, const std::string& header,
                                                 std::string& error) {
    FILE* file = std::fopen(path.c_str(), "w");
    // Flushing the header now makes an unwritable target, such as a full disk, fail here rather
    // than during play.
    if (!file || std::fputs(header.c_str(), file) < 0 || std::fflush(file) != 0) {
        error = "--record: cannot write \"" + path + "\": " + std::strerror(errno);
        if (file) std::fclose(file);
        return nullptr;
    }
    return std::unique_ptr<PlayRecorder>(new PlayRecorder(file, path));
}

PlayRecorder::PlayRecorder(FILE* file, std::string path)
    : file_(file), path_(std::move(path)), firstFrame_(Director::getInstance()->getFrameCount()) {}

// finish() needs the file still open, and the observers capture this, so they are removed before
// the object goes. An attached host must outlive the recorder, because it is called here.
PlayRecorder::~PlayRecorder() {
    finish();
    if (host_) host_->setRecorder(nullptr);
    plugins::DesktopPlatform::getInstance().setAnswerObserver(nullptr);
    engine::HttpClient::getInstance()->setAnswerObserver(nullptr);
    std::fclose(file_);
}

void PlayRecorder::attach(Host& host) {
    host_ = &host;
    host.setRecorder(this);
    plugins::DesktopPlatform::getInstance().setAnswerObserver(
        [this](const std::string& line) { platformAnswer(line); });
    engine::HttpClient::getInstance()->setAnswerObserver(
        [this](uint64_t request, const std::string& url) { networkAnswer(request, url); });
}

unsigned long PlayRecorder::framesRun() { return Director::getInstance()->getFrameCount(); }

void PlayRecorder::touch(TouchPhase phase, const engine::Vec2& point) {
    // The panel is looked up at the down, before the touch is handed over, because the touch
    // itself may close it.
    if (phase == TouchPhase::Down && !holding_ && panelShown()) {
        holding_ = true;
        answeredDuringTouch_ = false;
    }
    // Only noted here: an answer picked by this touch arrives after this call, and touchApplied()
    // settles the hold after that.
    if (phase == TouchPhase::Up || phase == TouchPhase::Cancel) touchEnded_ = true;
    Event event;
    event.line = touchLine(phase, point);
    event.isTouch = true;
    event.phase = phase;
    event.point = point;
    add(std::move(event));
}

// The outcome picked by a touch on a panel comes while the touch is handed
// over, so a held touch is settled once its end has been.
void PlayRecorder::touchApplied() {
    if (!touchEnded_) return;
    touchEnded_ = false;
    if (!holding_) return;
    holding_ = false;
    // The answer's line replaces the touch, so the down, moves and up are dropped, while other
    // held lines, such as network answers, stay in their order.
    if (answeredDuringTouch_) {
        std::vector<Event> kept;
        for (Event& event : pending_) {
            if (!event.isTouch) kept.push_back(std::move(event));
        }
        pending_ = std::move(kept);
    }
    flush(false);
}

void PlayRecorder::platformAnswer(const std::string& line) {
    if (holding_) answeredDuringTouch_ = true;
    addLine(line);
}

void PlayRecorder::networkAnswer(uint64_t request, const std::string& url) {
    addLine("answer " + std::to_string(request) + "   # " + pathOf(url));
}

void PlayRecorder::scriptLine(const std::string& line) { addLine(line); }

void PlayRecorder::background(double away) {
    // A visit of 5000 s is written as "background 3600", since a longer time would not fit a
    // script line.
    addLine("background " + seconds(std::min(away, kMaxWaitSeconds)));
}

void PlayRecorder::finish() {
    if (finished_) return;
    // Set first, so that a second call does nothing and add() drops any event that still comes in.
    finished_ = true;
    holding_ = false;
    flush(true);
    // Frames run after the last line count too: with that line at frame 100 and 160 frames run, a
    // wait of 60 frames is added.
    const unsigned long last = framesRun() - firstFrame_;
    if (last > writtenFrame_) writeWait(last - writtenFrame_);
    writtenFrame_ = last;
    std::fputs("# end of the recording\n", file_);
    std::fflush(file_);
}

void PlayRecorder::addLine(std::string line) {
    Event event;
    event.line = std::move(line);
    add(std::move(event));
}

void PlayRecorder::add(Event event) {
    if (finished_) return;
    event.frame = framesRun() - firstFrame_;
    pending_.push_back(std::move(event));
    flush(false);
}

// A down is kept back until the next event shows whether it is a tap; a held
// touch keeps everything back until it is settled.
void PlayRecorder::flush(bool all) {
    if (holding_ && !all) return;
    size_t next = 0;
    while (next < pending_.size()) {
        const Event& event = pending_[next];
        const bool isDown = event.isTouch && event.phase == TouchPhase::Down;
        // A down at the end of the queue may still become a tap, so it stays pending. finish()
        // passes all, which writes it as a plain down.
        if (isDown && next + 1 == pending_.size() && !all) break;
        if (isDown && next + 1 < pending_.size()) {
            const Event& up = pending_[next + 1];
            if (up.isTouch && up.phase == TouchPhase::Up && up.frame == event.frame &&
                up.point == event.point) {
                // substr(4) cuts "down" and keeps the point: "down 120 45.5" becomes "tap 120
                // 45.5". With the up one frame later, both lines are written with a wait between
                // them.
                write(event.frame, "tap" + event.line.substr(4));
                next += 2;
                continue;
            }
        }
        write(event.frame, event.line);
        ++next;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(next));
}

void PlayRecorder::write(unsigned long frame, const std::string& line) {
    // An event on the frame already reached gets no wait of its own.
    if (frame > writtenFrame_) writeWait(frame - writtenFrame_);
    writtenFrame_ = std::max(writtenFrame_, frame);
    std::fprintf(file_, "%s\n", line.c_str());
    std::fflush(file_);
}

// As many lines as the longest wait needs; each a whole number of frames.
void PlayRecorder::writeWait(unsigned long frames) {
    const double interval = Director::getInstance()->getAnimationInterval();
    // Rounding down keeps each part within the longest wait. With an interval of 0.5 s, most is
    // 7200, so 10000 frames become "wait 3600" and "wait 1400".
    const auto most = static_cast<unsigned long>(std::floor(kMaxWaitSeconds / interval));
    while (frames > 0) {
        const unsigned long part = std::min(frames, most);
        std::fprintf(file_, "wait %s\n", seconds(static_cast<double>(part) * interval).c_str());
        frames -= part;
    }
}
