/*
 * Turns a tutorial mode id into a running mode object and holds it until it is replaced or
 * stopped. createLeaderById() finds the id's maker in the table of modes(), ends the mode held so
 * far, makes the new one and then calls its init(). A replacement and a stop from outside both go
 * through destroyMode(), so at most one mode is held at a time.
 */
#include "views/leader/LeaderFactory.h"

#include "views/leader/type/LeaderModel_1.h"
#include "views/leader/type/LeaderModel_10.h"
#include "views/leader/type/LeaderModel_101.h"
#include "views/leader/type/LeaderModel_102.h"
#include "views/leader/type/LeaderModel_103.h"
#include "views/leader/type/LeaderModel_104.h"
#include "views/leader/type/LeaderModel_105.h"
#include "views/leader/type/LeaderModel_106.h"
#include "views/leader/type/LeaderModel_11.h"
#include "views/leader/type/LeaderModel_12.h"
#include "views/leader/type/LeaderModel_2.h"
#include "views/leader/type/LeaderModel_201.h"
#include "views/leader/type/LeaderModel_202.h"
#include "views/leader/type/LeaderModel_203.h"
#include "views/leader/type/LeaderModel_204.h"
#include "views/leader/type/LeaderModel_3.h"
#include "views/leader/type/LeaderModel_4.h"
#include "views/leader/type/LeaderModel_5.h"
#include "views/leader/type/LeaderModel_6.h"
#include "views/leader/type/LeaderModel_7.h"
#include "views/leader/type/LeaderModel_8.h"
#include "views/leader/type/LeaderModel_9.h"

namespace kestoria {

namespace {

// Instantiated once per mode class with the same plain signature, so that its address fits the id
// table.
template <class Mode>
std::shared_ptr<BaseLeader> make(LeaderControl& control) {
    return std::make_shared<Mode>(control);
}

}  // namespace

const std::map<int, LeaderFactory::Make>& LeaderFactory::modes() {
    // Built on the first call. The ids have gaps (12 is followed by 101), which a map takes
    // without empty rows.
    static const std::map<int, Make> table{
        {1, &make<LeaderModel_1>},     {2, &make<LeaderModel_2>},     {3, &make<LeaderModel_3>},
        {4, &make<LeaderModel_4>},     {5, &make<LeaderModel_5>},     {6, &make<LeaderModel_6>},
        {7, &make<LeaderModel_7>},     {8, &make<LeaderModel_8>},     {9, &make<LeaderModel_9>},
        {10, &make<LeaderModel_10>},   {11, &make<LeaderModel_11>},   {12, &make<LeaderModel_12>},
        {101, &make<LeaderModel_101>}, {102, &make<LeaderModel_102>}, {103, &make<LeaderModel_103>},
        {104, &make<LeaderModel_104>}, {105, &make<LeaderModel_105>}, {106, &make<LeaderModel_106>},
        {201, &make<LeaderModel_201>}, {202, &make<LeaderModel_202>}, {203, &make<LeaderModel_203>},
        {204, &make<LeaderModel_204>},
    };
    return table;
}

std::shared_ptr<BaseLeader> LeaderFactory::createLeaderById(int id, LeaderControl& control) {
    const auto found = modes().find(id);
    // Checked before anything is ended, so an unknown id such as 13 leaves the running mode in
    // place.
    if (found == modes().end()) return nullptr;
    destroyMode();
    mode_ = found->second(control);
    // Registered once shared-owned, so that the step subscriptions hold the mode.
    mode_->init();
    return mode_;
}

void LeaderFactory::destroyMode() {
    if (!mode_) return;
    // Emptying the member first makes mode() null while destroy() runs, and a nested destroyMode()
    // returns at once. The local keeps the mode alive until destroy() has returned.
    const auto ending = std::move(mode_);
    ending->destroy();
}

}  // namespace kestoria
