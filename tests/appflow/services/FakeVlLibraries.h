#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/native/VlPrime.h"
#include "platform/native/VlServices.h"

namespace Velmora::Services::Testing {

// When the fake consent service answers a request.
enum class AnswerTiming {
    AtOnce,      // inside the request, on the calling thread
    FromWorker,  // on a thread of its own, right away
    Held,        // when the test calls ReleaseHeld (from a thread of its own)
    Never,
};

// Scriptable stand-ins for every entry point of "vlservices" and "vlprime", installed in the
// entry-point tables while the object lives (one at a time: C callbacks carry no context).
// Calls are recorded with copies of their arguments; answers follow the script below.
class FakeVlLibraries {
public:
    FakeVlLibraries();
    FakeVlLibraries(const FakeVlLibraries&) = delete;
    FakeVlLibraries& operator=(const FakeVlLibraries&) = delete;
    ~FakeVlLibraries();

    static FakeVlLibraries& Current();

    // The script (set before the request).
    AnswerTiming timing = AnswerTiming::AtOnce;
    int32_t result = 0;
    std::vector<VlMarshaledConsentData> records;
    std::optional<int32_t> recordCount;  // instead of records.size()
    bool nullRecords = false;
    std::vector<std::optional<std::string>> policies;  // an empty optional passes NULL
    std::optional<int32_t> policyCount;                 // instead of policies.size()
    int64_t deadline = 0;
    int32_t booleanAnswer = 1;
    int64_t nextWebpage = 7;

    void Record(std::string call);
    std::vector<std::string> Calls() const;
    std::size_t CountCalls(const std::string& prefix) const;

    // Runs the held answers, each on a thread of its own, and waits for them.
    void ReleaseHeld();
    // Answers now, as the script says (used by the entry points).
    void Answer(std::function<void()> answer);
    void WaitForWorkers();

    // What the rate module was started with.
    VlRateFlowCallback willAppear = nullptr, didAppear = nullptr, willDisappear = nullptr, didDisappear = nullptr;
    VlRatePopupBehaviourCallback popupBehaviour = nullptr;
    // Counts of the two answers the fake hands with a prompt.
    static int rateAnswers;
    static int cancelAnswers;

    // The consents answer as the script says, for an answer function to deliver.
    void DeliverConsents(VlConsentsResponseCallback callback) const;
    void DeliverConsentsAndPolicies(VlConsentsAndPoliciesResponseCallback callback) const;

private:
    mutable std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::function<void()>> held;
    std::vector<std::thread> workers;
};

}  // namespace Velmora::Services::Testing
