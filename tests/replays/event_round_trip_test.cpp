// Every event of the window's list comes out of a replay as it went into the
// recording: the recorder writes it down, the file keeps it, and the replay
// hands it to the same handler with the same arguments, at the same clock and
// (for the handlers that read it) the same pointer.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/replay_file.h"
#include "platform/replay_platform.h"
#include "testkit/fake_platform.h"

namespace {

// Writes down every call: the handler, its arguments, the clock it reads, as
// the game's frames do, and the pointer where the handler reads that.
class CallLog : public WindowEvents {
 public:
  // The platform the handlers read the clock and the pointer from.
  Platform* platform = nullptr;
  std::vector<std::string> calls;

#define ZEZAD_LOG_EVENT(kind, number, handler, parameters, arguments, flags) \
  void handler parameters override { Log(#handler, std::make_tuple arguments, flags); }
#define ZEZAD_LOG_KEY(kind, number, handler, altHandler)                                                \
  void handler(int virtualKey) override { Log(#handler, std::make_tuple(virtualKey), EventAtPointer); } \
  void altHandler(int virtualKey) override { Log(#altHandler, std::make_tuple(virtualKey), EventAtPointer); }
  ZEZAD_WINDOW_EVENTS(ZEZAD_LOG_EVENT, ZEZAD_LOG_KEY)
#undef ZEZAD_LOG_EVENT
#undef ZEZAD_LOG_KEY
  void OnDestroy() override { calls.emplace_back("OnDestroy"); }

 private:
  template <typename... Arguments>
  void Log(const char* handler, const std::tuple<Arguments...>& arguments, int flags) {
    std::string call = std::string(handler) + "(";
    const char* comma = "";
    std::apply([&](const auto&... value) { ((call += comma + std::to_string(value), comma = ", "), ...); }, arguments);
    call += ") at " + std::to_string(platform->Ticks()) + " ms";
    if ((flags & EventAtPointer) != 0) {
      int x = 0, y = 0;
      platform->PointerPosition(x, y);
      call += ", pointer " + std::to_string(x) + "," + std::to_string(y);
    }
    calls.push_back(call);
  }
};

struct Case {
  const char* handler;
  std::function<void(WindowEvents&)> call;
};

// A call of the handler with arguments of 2, 3, ... in order: none of them 0,
// which an entry holds where it keeps nothing, each valid for every handler.
template <typename... Parameters>
Case Sample(const char* name, void (WindowEvents::*handler)(Parameters...)) {
  return {name, [handler](WindowEvents& events) {
            [&]<size_t... I>(std::index_sequence<I...>) { (events.*handler)(Parameters(2 + I)...); }
            (std::index_sequence_for<Parameters...>{});
          }};
}

std::vector<Case> EveryEvent() {
  return {
#define ZEZAD_SAMPLE_EVENT(kind, number, handler, ...) Sample(#handler, &WindowEvents::handler),
#define ZEZAD_SAMPLE_KEY(kind, number, handler, altHandler) \
  Sample(#handler, &WindowEvents::handler), Sample(#altHandler, &WindowEvents::altHandler),
      ZEZAD_WINDOW_EVENTS(ZEZAD_SAMPLE_EVENT, ZEZAD_SAMPLE_KEY)
#undef ZEZAD_SAMPLE_EVENT
#undef ZEZAD_SAMPLE_KEY
  };
}

TEST(EventRoundTrip, EveryWindowEventPlaysBackToItsHandler) {
  for (const Case& c : EveryEvent()) {
    FakePlatform real;
    real.now = 1234;
    real.pointerX = 30;
    real.pointerY = 40;
    CallLog recorded;
    ReplayRecorder recorder(real, real, recorded, {});
    recorded.platform = &recorder;
    c.call(recorder);
    recorder.OnDestroy();
    ASSERT_EQ(recorded.calls.size(), 2u) << c.handler;
    EXPECT_EQ(recorded.calls[0].rfind(std::string(c.handler) + "(", 0), 0u) << recorded.calls[0];

    Replay replay;
    std::string error;
    ASSERT_TRUE(DecodeReplay(EncodeReplay(recorder.Recording()), replay, error)) << c.handler << ": " << error;
    CallLog played;
    ReplayPlatform replaying(replay, {});
    played.platform = &replaying;
    replaying.RunDialog(played);
    EXPECT_EQ(replaying.Problem(), "") << c.handler;
    EXPECT_EQ(played.calls, recorded.calls) << c.handler;
  }
}

}  // namespace
