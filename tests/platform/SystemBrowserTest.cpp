/*
 * Checks which addresses the system browser accepts. A table of cases runs through the address
 * check, and one refused address goes through the call that would open it.
 */
#include <gtest/gtest.h>

#include "platform/SystemBrowser.h"

namespace {

struct AddressCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    const char* url;
    bool opened;
};

class SystemBrowserAddress : public testing::TestWithParam<AddressCase> {};

// Only web addresses reach the opener; anything else, or an address carrying control
// characters, is refused before a process starts.
TEST_P(SystemBrowserAddress, OnlyPlainWebAddressesAreOpened) {
    EXPECT_EQ(engine::SystemBrowser::IsWebAddress(GetParam().url), GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, SystemBrowserAddress,
    testing::Values(AddressCase{"Https", "https://statuefall.org", true}, AddressCase{"Http", "http://statuefall.org/a?b=c", true},
                    AddressCase{"ShellCharactersStayOneArgument", "https://x.org/;rm -rf ~", true},
                    AddressCase{"File", "file:///etc/passwd", false}, AddressCase{"Option", "--help", false},
                    AddressCase{"Empty", "", false}, AddressCase{"NewLine", "https://x.org/\nrm", false},
                    AddressCase{"Escape", "https://x.org/\x1b[2J", false}),
    [](const testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

// Goes through Open itself with a scheme that isn't a web address, so a passing run brings up no
// browser.
TEST(SystemBrowser, ARefusedAddressStartsNothing) { EXPECT_FALSE(engine::SystemBrowser::Open("javascript:alert(1)")); }

}  // namespace
