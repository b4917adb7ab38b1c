#pragma once

#include "classes/GameApp.h"
#include "classes/ModelLocator.h"
#include "models/AnnouncementProxy.h"
#include "platform/core/Value.h"
#include "utils/FieldReader.h"
#include "utils/RecordList.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>

namespace kestoria {

// The stored forms of a reply, each a step that writes one proxy member from the field list:
//   ReplyStore::whole<&AnnouncementProxy::connectInfo>     the list as it arrived, flag included
//   ReplyStore::from<2, &SystermProxy::topUpData>          the list cut in place before field 2
//   ReplyStore::field<3, &PlayerProxy::Passport>           one field, converted to the member's type
//   ReplyStore::strict<3, &PlayerProxy::CD_Battle_IsAdd>   one field read strictly: a Boolean, text,
//                                                          whole-number or table member takes only
//                                                          its kind
//   ReplyStore::loose<2, &SomeProxy::flag>                 ... or loosely (Boolean members must say)
//   ReplyStore::records<2, &TrainDataProxy::techs, &Technology::fromRow>
//                                                          a table's rows as a new list of records
// The member names its proxy, found in the app's state locator. A member may be a setter, given
// the converted field. Conversions are FieldReader's: text by toText, whole numbers by toWhole,
// reals by number; a Value member takes the field as it is (a table stays its list of rows).
// whole<> and from<> store the package's own list, from<> after cutting it, so the steps that
// follow from<> in one operation see the cut list.
class ReplyStore {
public:
    using Step = void (*)(const platform::Value& fields);

    template <auto Member>
    static void whole(const platform::Value& fields) {
        put<Member>(fields);
    }
    template <std::size_t First, auto Member>
    static void from(const platform::Value& fields) {
        put<Member>(FieldReader::fromField(fields, First));
    }
    template <std::size_t Index, auto Member>
    static void field(const platform::Value& fields) {
        put<Member>(fields[Index]);
    }
    template <std::size_t Index, auto Member>
    static void strict(const platform::Value& fields) {
        using Traits = MemberOf<decltype(Member)>;
        proxy<typename Traits::Proxy>().*Member = readStrictly<typename Traits::Type>(fields[Index]);
    }
    template <std::size_t Index, auto Member>
    static void loose(const platform::Value& fields) {
        flag<Member>(FieldReader::isTruthy(fields[Index]));
    }

    template <std::size_t Index, auto Member, auto Build>
    static void records(const platform::Value& fields) {
        proxy<typename MemberOf<decltype(Member)>::Proxy>().*Member = RecordList::of(fields[Index], Build);
    }

    // Runs the steps in order, for handlers that store several fields themselves.
    static void all(std::initializer_list<Step> steps, const platform::Value& fields) {
        for (const Step step : steps) step(fields);
    }

private:
    template <class T>
    struct MemberOf;
    template <class P, class T>
    struct MemberOf<T P::*> {
        using Proxy = P;
        using Type = T;
    };
    template <class T>
    struct SetterOf;
    template <class A>
    struct SetterOf<void(A)> {
        using Argument = std::remove_cvref_t<A>;
    };
    template <class>
    static constexpr bool unsupported = false;

    template <class P>
    [[nodiscard]] static P& proxy() {
        ModelLocator& m = ModelLocator::Instance();
        if constexpr (std::is_same_v<P, CollectionProxy>) return m.collectionProxy();
        else if constexpr (std::is_same_v<P, SystermProxy>) return m.systerProxy();
        else if constexpr (std::is_same_v<P, PlayerProxy>) return m.playerProxy();
        else if constexpr (std::is_same_v<P, TrainDataProxy>) return m.trainProxy();
        else if constexpr (std::is_same_v<P, TrainDataIos>) return m.trainDataIos();
        else if constexpr (std::is_same_v<P, TermDataProxy>) return m.termProxy();
        else if constexpr (std::is_same_v<P, FightTermDataProxy>) return m.fightData();
        else if constexpr (std::is_same_v<P, FightAreaDataProxy>) return m.fightAreaProxy();
        else if constexpr (std::is_same_v<P, FightGoldDataProxy>) return m.fightGoldProxy();
        else if constexpr (std::is_same_v<P, MaidDataProxy>) return m.maidDataProxy();
        else if constexpr (std::is_same_v<P, AnnouncementProxy>) return m.announcementProxy();
        else if constexpr (std::is_same_v<P, WeaveDataProxy>) return m.weaveDataProxy();
        else if constexpr (std::is_same_v<P, HeroInfo>) return m.heroInfoProxy();
        else static_assert(unsupported<P>, "the member is not one of a state proxy");
    }

    template <class T>
    [[nodiscard]] static T convert(const platform::Value& v) {
        if constexpr (std::is_same_v<T, platform::Value>) return v;
        else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>)
            return FieldReader::toText(v);
        else if constexpr (std::is_same_v<T, std::int32_t>) return FieldReader::toWhole(v);
        else if constexpr (std::is_same_v<T, double>) return FieldReader::number(v);
        else if constexpr (std::is_same_v<T, bool>)
            static_assert(unsupported<T>, "a Boolean member is stored with strict<> or loose<>");
        else static_assert(unsupported<T>, "no stored form for a member of this type");
    }

    template <class T>
    [[nodiscard]] static T readStrictly(const platform::Value& v) {
        if constexpr (std::is_same_v<T, bool>) return FieldReader::isTrue(v);
        else if constexpr (std::is_same_v<T, std::string>) return FieldReader::text(v);
        else if constexpr (std::is_same_v<T, std::int32_t>) return FieldReader::int32(v);
        else if constexpr (std::is_same_v<T, platform::Value>) return FieldReader::table(v);
        else static_assert(unsupported<T>, "strict<> stores Boolean, text, whole-number and table members");
    }

    template <auto Member>
    static void put(const platform::Value& v) {
        using Traits = MemberOf<decltype(Member)>;
        using T = typename Traits::Type;
        auto& holder = proxy<typename Traits::Proxy>();
        if constexpr (std::is_function_v<T>) {
            (holder.*Member)(convert<typename SetterOf<T>::Argument>(v));
        } else if constexpr (std::is_same_v<T, AnnouncementProxy::StoredList>) {
            (holder.*Member).set(v);
        } else {
            holder.*Member = convert<T>(v);
        }
    }

    template <auto Member>
    static void flag(bool value) {
        using Traits = MemberOf<decltype(Member)>;
        static_assert(std::is_same_v<typename Traits::Type, bool>, "loose<> stores Boolean members");
        proxy<typename Traits::Proxy>().*Member = value;
    }
};

}  // namespace kestoria
