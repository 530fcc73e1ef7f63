#include "tests/app/lists/ListsFixture.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

using Kind = MenuItemKind;
using Titles = std::vector<std::string>;

Url url(std::string_view text) { return Url::parse(text).value(); }

/// The entries that each list makes of its seam's answer.
struct MachineLists : testing::Test, ListsFixture {
    std::vector<DynamicEntry> runningApplicationEntries(RunningApplications::List told)
    {
        runningApplications.applications = std::move(told);
        return entries(Kind::runningApplications);
    }
    std::vector<DynamicEntry> volumeEntries(std::vector<Volume> told)
    {
        volumes.volumes = std::move(told);
        return entries(Kind::mountedVolumes);
    }
    std::vector<DynamicEntry> recentServerEntries(RecentServers::List told, std::int64_t limit)
    {
        recentServers.servers = std::move(told);
        preferences.setRecentItemsLimit(limit);
        return entries(Kind::recentServers);
    }
    std::vector<DynamicEntry> addressEntries(std::vector<InterfaceAddress> told)
    {
        networkInterfaces.addresses = std::move(told);
        return entries(Kind::ipAddress);
    }
    std::vector<DynamicEntry> settingsPaneEntries(std::vector<SettingsPane> told)
    {
        settingsPanes.panes = std::move(told);
        return entries(Kind::systemPrefs);
    }
};

using RunningApplicationEntries = MachineLists;
using VolumeEntries = MachineLists;
using RecentServerEntries = MachineLists;
using AddressEntries = MachineLists;
using SettingsPaneEntries = MachineLists;

TEST_F(RunningApplicationEntries, ShowEachApplicationOnceInTheOrderOfTheirNames)
{
    auto const terminal = Url::fromPath("/usr/share/applications/term.desktop");
    auto const entries = runningApplicationEntries(RunningApplications::List({
        { "term.desktop", "terminal", terminal },
        { "zed", "Zed 10", std::nullopt },
        { "zed9", "zed 9", std::nullopt },
        { "term.desktop", "terminal — second window", terminal },
        { "étoile", "Étoile", Url::fromPath("/opt/etoile") },
    }));
    EXPECT_EQ(titlesOf(entries), (Titles { "Étoile", "terminal", "zed 9", "Zed 10" }));
}

TEST_F(RunningApplicationEntries, AreActivatedWhenChosenAndNeverBecomeFolders)
{
    auto const entries = runningApplicationEntries(RunningApplications::List({
        { "a b/ü", "Without file", std::nullopt },
        { "x.desktop", "With file", Url::fromPath("/x.desktop") },
    }));
    ASSERT_EQ(entries.size(), 2u);
    for (auto const& entry : entries) {
        EXPECT_EQ(entry.action, DynamicEntryAction::activateApplication);
        EXPECT_TRUE(entry.url) << "an entry without one is disabled";
        EXPECT_TRUE(entry.isPackage);
    }
    EXPECT_EQ(entries[0].fileURL->path(), "/x.desktop");
    EXPECT_FALSE(entries[1].fileURL) << "there is nothing to reveal";
    EXPECT_EQ(entries[1].id, "a b/ü");
}

TEST_F(RunningApplicationEntries, SayWhenTheDesktopDoesNotTell)
{
    auto const entries = runningApplicationEntries(std::nullopt);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].title, "Running Applications");
    EXPECT_EQ(entries[0].unavailabilityReason, "This desktop does not tell which applications are running.");
    EXPECT_TRUE(runningApplicationEntries(RunningApplications::List(std::vector<RunningApplication> {})).empty()) << "nothing runs: no reason to give";
}

TEST_F(VolumeEntries, PutTheBootVolumeFirstAndTheRestInOrder)
{
    auto const entries = volumeEntries({
        { Url::fromPath("/media/me/STICK10"), "" },
        { Url::fromPath("/media/me/0001"), "stick 9" },
        { Url::fromPath("/"), "Trixie", true },
        { url("smb://nas/public"), "public on nas" },
        { Url::fromPath("/media/me/0001"), "told twice" },
    });
    EXPECT_EQ(titlesOf(entries), (Titles { "Trixie", "public on nas", "stick 9", "STICK10" }));
}

TEST_F(VolumeEntries, AreNamedByLabelThenByPath)
{
    struct Row {
        Volume volume;
        std::string title, why;
        bool isDirectory;
    };
    Row const rows[] = {
        { { Url::fromPath("/"), "", true }, "File System", "the root has no name of its own", true },
        { { Url::fromPath("/"), "Debian", true }, "Debian", "a label comes before everything", true },
        { { Url::fromPath("/media/me/USB STICK"), "" }, "USB STICK", "the mount point's name", true },
        { { url("smb://nas/public"), "public on nas" }, "public on nas", "a share without a path opens, it is no submenu", false },
        { { Url::fromPath("/mnt/a"), "bad \xFF\n\u202Elabel" }, "bad \xEF\xBF\xBD␊\xEF\xBF\xBDlabel", "no bytes, breaks or turns that fool the eye", true },
    };
    for (auto const& row : rows) {
        SCOPED_TRACE(row.why);
        auto const entries = volumeEntries({ row.volume });
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].title, row.title);
        EXPECT_EQ(entries[0].isDirectory, row.isDirectory);
        EXPECT_EQ(entries[0].url, row.volume.root);
        EXPECT_EQ(entries[0].fileURL, row.volume.root);
    }
}

TEST_F(RecentServerEntries, NameTheShareAndHostAndOpenThatAlone)
{
    struct Row {
        std::string given, title, opens, why;
    };
    Row const rows[] = {
        { "smb://nas/Public/Holiday/1.jpg", "Public — nas", "smb://nas/Public", "a file leads to its share" },
        { "smb://NAS/", "nas", "smb://nas/", "no share, the host alone" },
        { "smb://me;work:secret@nas/My%20Files", "My Files — nas", "smb://me;work@nas/My%20Files", "a password has no place in a menu" },
        { "sftp://me@host.example:2222/srv/www/index.html", "host.example", "sftp://me@host.example:2222/", "the whole host" },
        { "ftp://[fe80::1]/pub", "[fe80::1]", "ftp://[fe80::1]/", "colons of an address are no port" },
        { "nfs://nas/export/home", "export — nas", "nfs://nas/export", "" },
        { "smb://nas/%FFx", "\xEF\xBF\xBDx — nas", "smb://nas/%FFx", "not UTF-8" },
        { "smb://nas/a%0Ab", "a␊b — nas", "smb://nas/a%0Ab", "a line break" },
    };
    for (auto const& row : rows) {
        SCOPED_TRACE(row.given + ": " + row.why);
        auto const entries = recentServerEntries(RecentServers::List({ { url(row.given) } }), 10);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].title, row.title);
        EXPECT_EQ(entries[0].url->toString(), row.opens);
    }
}

TEST_F(RecentServerEntries, LeaveOutWhatIsNoServer)
{
    for (auto const* text : { "file:///home/me", "https://example.org/a", "smb:nas", "smb:///share", "sftp://user@/x", "trash:///" }) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(recentServerEntries(RecentServers::List({ { url(text) } }), 10).empty());
    }
}

TEST_F(RecentServerEntries, ComeNewestFirstWithoutDoublesUpToTheLimit)
{
    auto const servers = RecentServers::List({
        { url("sftp://bookmarked/") },
        { url("smb://nas/old"), 100 },
        { url("smb://nas/new/a"), 300 },
        { url("smb://NAS/new/b"), 250 },
        { url("ftp://mirror/x"), 200 },
    });
    EXPECT_EQ(titlesOf(recentServerEntries(servers, 10)), (Titles { "new — nas", "mirror", "old — nas", "bookmarked" }));
    EXPECT_EQ(titlesOf(recentServerEntries(servers, 2)), (Titles { "new — nas", "mirror" }));
    EXPECT_TRUE(recentServerEntries(servers, 0).empty());
}

TEST_F(RecentServerEntries, SayWhenTheListCannotBeRead)
{
    auto const entries = recentServerEntries(std::nullopt, 10);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].title, "Recent Servers");
    EXPECT_EQ(entries[0].unavailabilityReason, "The list of recent servers cannot be read.");
}

InterfaceAddress address(std::string interface, std::string text, AddressFamily family, std::string name = {})
{
    return { std::move(interface), std::move(name), std::move(text), family };
}

TEST_F(AddressEntries, BeginWithTheWayOutAndPutIPv4BeforeIPv6)
{
    auto wifi6 = address("wlan0", "2001:db8::20", AddressFamily::ipv6, "Home");
    auto wifi4 = address("wlan0", "192.168.1.20", AddressFamily::ipv4, "Home");
    wifi6.hasDefaultRoute = wifi4.hasDefaultRoute = true;
    auto loopback = address("lo", "127.0.0.1", AddressFamily::ipv4);
    loopback.isLoopback = true;
    auto local = address("wlan0", "fe80::1%wlan0", AddressFamily::ipv6);
    local.isLinkLocal = true;
    auto const entries = addressEntries({ loopback, local, address("eth10", "10.0.0.2", AddressFamily::ipv4),
        address("eth9", "2001:db8::9", AddressFamily::ipv6, "eth9"), wifi6, wifi4, wifi4 });
    EXPECT_EQ(titlesOf(entries), (Titles { "192.168.1.20 — Home (wlan0)", "2001:db8::20 — Home (wlan0)", "2001:db8::9 — eth9", "10.0.0.2 — eth10" }));
}

TEST_F(AddressEntries, CopyTheAddressWhenChosen)
{
    auto const entries = addressEntries({ address("eth0", "2001:db8::20", AddressFamily::ipv6) });
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].action, DynamicEntryAction::copyText);
    EXPECT_EQ(entries[0].id, "2001:db8::20");
    EXPECT_EQ(entries[0].url->toString(), "data:,2001:db8::20");
    EXPECT_FALSE(entries[0].fileURL) << "nothing to reveal, no icon";
}

TEST_F(AddressEntries, FallBackOnLinkLocalAddressesAndNeverOnTheLoopback)
{
    auto local = address("eth0", "fe80::1%eth0", AddressFamily::ipv6);
    local.isLinkLocal = true;
    auto loopback = address("lo", "::1", AddressFamily::ipv6);
    loopback.isLoopback = true;
    EXPECT_EQ(titlesOf(addressEntries({ loopback, local })), (Titles { "fe80::1%eth0 — eth0" }));
    EXPECT_TRUE(addressEntries({ loopback }).empty());
    EXPECT_TRUE(addressEntries({ address("eth0", "", AddressFamily::ipv4) }).empty()) << "an interface without an address";
}

TEST_F(SettingsPaneEntries, StandInOrderAndGiveTheReasonWhyOneCannotOpen)
{
    auto const file = [](std::string_view name) { return Url::fromPath("/usr/share/applications/" + std::string(name)); };
    auto const entries = settingsPaneEntries({
        { "b", "Sound", file("b"), file("b"), "pavucontrol" },
        { "a", "display", file("a"), file("a"), "" },
        { "a", "display again", file("a"), file("a"), "" },
    });
    EXPECT_EQ(titlesOf(entries), (Titles { "display", "Sound" }));
    EXPECT_FALSE(entries[0].unavailabilityReason);
    EXPECT_EQ(entries[1].unavailabilityReason, "pavucontrol is not installed.");
    EXPECT_EQ(entries[1].fileURL, file("b")) << "it keeps its icon";
}

} // namespace
} // namespace zv
