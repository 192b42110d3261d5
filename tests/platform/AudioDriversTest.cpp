// Without a sound card the game does not try ALSA (whose library would print
// its errors at every start): the kernel's card list decides.
#include "platform/sdl/AudioDrivers.h"

#include <gtest/gtest.h>

namespace {

TEST(AudioDrivers, OnlyAListedCardLetsALSABeTried) {
    struct Case {
        const char* cards;
        bool listed;
    };
    const Case cases[] = {
        {"", false},
        {"--- no soundcards ---\n", false},
        {" 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
         "                      HDA Intel PCH at 0xf7f10000 irq 32\n",
         true},
        {" 1 [Device         ]: USB-Audio - USB Audio Device\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        EXPECT_EQ(backend::AudioDrivers::listsACard(c.cards), c.listed);
    }
}

} // namespace
