// The Android host calls: package names and addresses validated before they reach an intent or the
// browser, every call recorded, nothing really opened by the recording host.

#include <gtest/gtest.h>

#include "engine/services/host/HostValidation.h"
#include "engine/services/host/LocalAndroidHost.h"

namespace {

using namespace eng;

// Covers the checks on package names and addresses first as plain functions, then as the recording
// host applies them. The host judges each request, notes the call with its verdict and keeps a
// separate list of the addresses it counts as opened. The last test makes a fixed series of calls
// and compares both lists at the end, so adding, dropping or moving a host call there means
// changing the expected record too.
TEST(AndroidHost, PackageNamesMatchThePlatformPattern) {
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"com.android.vending", true},
        {"org.strike_squad.Game2", true},
        {"a.b", true},
        {"single", false},
        {"", false},
        {"com.", false},
        {".com.x", false},
        {"com..x", false},
        {"com.1x", false},
        {"_a.b", false},
        {"com.x y", false},
        {"com.x&id=evil", false},
        {"com.x/../y", false},
        {"com.x\n", false},
    };
    // A name needs at least two parts, each starting with a letter, so "single", "com.1x" and
    // "_a.b" fail. The trailing newline has a case of its own because some pattern matchers let an
    // end anchor match just before it.
    for (const auto& c : cases) EXPECT_EQ(IsValidPackageName(c.name), c.valid) << '"' << c.name << '"';
    // The 302 characters fit the pattern, so it is the length alone that gets this name refused.
    EXPECT_FALSE(IsValidPackageName("a." + std::string(300, 'b')));
}

TEST(AndroidHost, OnlyWellFormedHttpsAddressesOpen) {
    const struct {
        const char* address;
        bool openable;
    } cases[] = {
        {"https://store.example.com/store/apps/details?id=a.b", true},
        {"https://example.org", true},
        {"http://example.org/", false},
        {"market://details?id=a.b", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https://user@evil.example/", false},
        {"https://example.org/a b", false},
        {"https://example.org/\"; rm -rf ~", false},
        {"https://example.org/\n", false},
        {"javascript:alert(1)", false},
        {"HTTPS://example.org", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsOpenableHttpsAddress(c.address), c.openable) << c.address;
}

TEST(AndroidHost, PackagesArePercentEncodedIntoAddresses) {
    // Letters and the marks . _ - ~ stay as they are, and even the slash is encoded. The é becomes
    // two escapes because its UTF-8 form is the two bytes C3 A9.
    EXPECT_EQ(PercentEncode("a.b_c-d~e f&g/é"), "a.b_c-d~e%20f%26g%2F%C3%A9");
    EXPECT_EQ(PackageAddress("market://details?id=", "org.x.game").value_or(""),
              "market://details?id=org.x.game");
    // A name that fails the package check gives no address at all; it is not escaped and passed
    // on.
    EXPECT_FALSE(PackageAddress("market://details?id=", "org.x&y=1"));
}

TEST(AndroidHost, CallsAreRecordedAndOnlyValidatedOnesOpen) {
    LocalAndroidHost host(HostSettings{}, false);
    host.SetInstalledPackages({"org.browser.app"});
    host.SetOsVersion(11);
    EXPECT_FALSE(host.IsPackageInstalled("com.android.vending"));
    EXPECT_TRUE(host.IsPackageInstalled("org.browser.app"));
    EXPECT_FALSE(host.IsPackageInstalled("bad name"));

    AndroidIntent view;
    view.action = kActionView;
    view.data = "market://details?id=org.x.game";
    view.package = "com.android.vending";
    EXPECT_FALSE(host.StartActivity(view)) << "the store client is not installed here";
    // A malformed package name refuses the intent, just as a well-formed but uninstalled one did
    // above.
    view.package = "not a package";
    EXPECT_FALSE(host.StartActivity(view));
    view.package.clear();
    EXPECT_FALSE(host.StartActivity(view)) << "a market address has no handler on the desktop";
    view.data = "https://store.example.com/store/apps/details?id=org.x.game";
    view.package = "org.browser.app";
    // The same intent passes once both halves are acceptable: an https address and a package from
    // the installed list.
    EXPECT_TRUE(host.StartActivity(view));
    EXPECT_FALSE(host.OpenURL("market://details?id=org.x.game"));
    EXPECT_TRUE(host.OpenURL("https://strikesquad.example.org/privacy"));

    AndroidIntent send;
    send.action = kActionSend;
    send.type = "text/plain";
    send.extras = {{kExtraSubject, "Strike Squad"}, {kExtraText, "Strike Squad Great Game."}};
    send.flags = kFlagActivityNewTask;
    EXPECT_TRUE(host.StartChooser(send, "Share Games"));
    host.SetSystemUiVisibility(kImmersiveFullScreenFlags);
    // The flags come back exactly as set, which also pins the value of the constant.
    EXPECT_EQ(host.SystemUiVisibility(), 4102);
    EXPECT_EQ(host.GetAndroidOSVersion(), 11);
    host.Quit();
    EXPECT_TRUE(host.QuitRequested());

    // Only the accepted view intent and the accepted OpenURL add an address. The refused calls and
    // the chooser leave nothing here.
    EXPECT_EQ(host.Opened(),
              (std::vector<std::string>{"https://store.example.com/store/apps/details?id=org.x.game",
                                        "https://strikesquad.example.org/privacy"}));
    // The flag tells whether the request was well formed, not what it answered: the first
    // IsPackageInstalled returned false for a valid name and is still recorded as accepted, while
    // "bad name" is not.
    std::vector<std::pair<std::string, bool>> record;
    for (const HostCall& c : host.Calls()) record.emplace_back(c.op, c.accepted);
    const std::vector<std::pair<std::string, bool>> expected = {{"IsPackageInstalled", true},
                                                                {"IsPackageInstalled", true},
                                                                {"IsPackageInstalled", false},
                                                                {"StartActivity", false},
                                                                {"StartActivity", false},
                                                                {"StartActivity", false},
                                                                {"StartActivity", true},
                                                                {"OpenURL", false},
                                                                {"OpenURL", true},
                                                                {"StartChooser", true},
                                                                {"SetSystemUiVisibility", true},
                                                                {"GetAndroidOSVersion", true},
                                                                {"Quit", true}};
    EXPECT_EQ(record, expected);
    // Index 9 is the chooser: three package checks, four StartActivity calls and two OpenURL calls
    // take 0 to 8. Its first argument is the title.
    EXPECT_EQ(host.Calls()[9].args[0], "Share Games");
}

}  // namespace
