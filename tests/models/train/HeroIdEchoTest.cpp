/*
 * Checks the two-way mapping between hero ids and 32-bit command numbers: the comma is dropped one
 * way and put back after 4001 the other way.
 */
#include "models/train/HeroIdEcho.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

using kestoria::HeroIdEcho;

TEST(HeroIdEcho, AHeroIdGoesAsItsDigitsAndComesBack) {
    const struct {
        const char* id;
        std::uint32_t echo;
    } cases[] = {
        {"4001,0001", 40010001u},       // leading zeros stand after 4001 and stay
        {"4001,1234", 40011234u},
        {"4001,123456", 4001123456u},   // at least 2^31: read back unsigned
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HeroIdEcho::commandIdOf(c.id), std::optional<std::uint32_t>(c.echo)) << c.id;
        EXPECT_EQ(HeroIdEcho::heroIdOf(c.echo), std::optional<std::string>(c.id)) << c.echo;
    }
}

TEST(HeroIdEcho, IdsThatCannotComeBackUnchangedHaveNoEcho) {
    // Each id fails the exact round trip; "4001,1234567" would become 40011234567, above the
    // 4294967295 that 32 bits hold.
    for (const char* id : {"4001,1234567",  // 11 digits: past 32 bits
                           "4002,0001", "40,010001", "40010001", "4001,12a4", "4001,-1", "4001, 12", "", ","}) {
        EXPECT_EQ(HeroIdEcho::commandIdOf(id), std::nullopt) << id;
    }
}

TEST(HeroIdEcho, AnEchoThatIsNoHeroIdNamesNoHero) {
    // 400 is too short to hold the 4001 prefix, and 40020001 and 4294967295 start with other
    // digits.
    for (const std::uint32_t echo : {0u, 1u, 400u, 40020001u, 4294967295u}) {
        EXPECT_EQ(HeroIdEcho::heroIdOf(echo), std::nullopt) << echo;
    }
}
