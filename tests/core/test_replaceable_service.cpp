// The slot every replaceable service stands in: the default until another is
// installed, Install handing back the one it replaces, null putting a fresh
// default in, and a scoped recorder putting back whatever was there.
#include <gtest/gtest.h>

#include "doubles/ScopedServiceRecorder.h"
#include "platform/ReplaceableService.h"

namespace {

class Counter {
public:
    virtual ~Counter() = default;
    virtual int next() = 0;
};

// Counts from 1; a new one starts again.
class CountingFromOne : public Counter {
public:
    int next() override { return ++count_; }

private:
    int count_ = 0;
};

class AlwaysSeven : public Counter {
public:
    int next() override { return 7; }
};

// A second service, with a slot of its own.
class Namer {
public:
    virtual ~Namer() = default;
    virtual const char* name() const { return "default"; }
};

class RecordingNamer : public Namer {
public:
    const char* name() const override { return "recorder"; }
};

ServiceSlot<Counter, CountingFromOne> counters;
Counter& CurrentCounter() { return counters.current(); }
std::unique_ptr<Counter> InstallCounter(std::unique_ptr<Counter> c) { return counters.install(std::move(c)); }

ServiceSlot<Namer, Namer> namers;
Namer& CurrentNamer() { return namers.current(); }
std::unique_ptr<Namer> InstallNamer(std::unique_ptr<Namer> n) { return namers.install(std::move(n)); }

using ScopedSeven = ScopedServiceRecorder<AlwaysSeven, InstallCounter>;
using ScopedNamer = ScopedServiceRecorder<RecordingNamer, InstallNamer>;

}  // namespace

TEST(ReplaceableService, TheDefaultUntilReplacedAndAFreshDefaultForNull) {
    Counter& first = CurrentCounter();
    EXPECT_EQ(&CurrentCounter(), &first);  // one service, made once
    const int start = first.next();
    EXPECT_EQ(first.next(), start + 1);

    std::unique_ptr<Counter> previous = InstallCounter(std::make_unique<AlwaysSeven>());
    EXPECT_EQ(previous.get(), &first);
    EXPECT_EQ(CurrentCounter().next(), 7);

    std::unique_ptr<Counter> seven = InstallCounter(nullptr);
    EXPECT_EQ(seven->next(), 7);
    EXPECT_EQ(CurrentCounter().next(), 1);  // a new default, counting again

    InstallCounter(std::move(previous));
    EXPECT_EQ(CurrentCounter().next(), start + 2);
}

TEST(ReplaceableService, ScopedRecordersNestAndPutBackWhatWasThere) {
    Counter& outside = CurrentCounter();
    {
        ScopedSeven seven;
        EXPECT_EQ(&CurrentCounter(), &*seven);
        {
            ScopedNamer namer;
            EXPECT_STREQ(CurrentNamer().name(), "recorder");
            EXPECT_EQ(&CurrentCounter(), &*seven);  // each service has its own slot
        }
        {
            ScopedSeven inner;
            EXPECT_EQ(&CurrentCounter(), &*inner);
        }
        EXPECT_EQ(&CurrentCounter(), &*seven);
    }
    EXPECT_EQ(&CurrentCounter(), &outside);
    EXPECT_STREQ(CurrentNamer().name(), "default");
}
