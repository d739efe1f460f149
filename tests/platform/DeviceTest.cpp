/*
 * Checks which addresses the device agrees to open and what decides whether a network is reported.
 * The rules for the network are tried from weakest to strongest: a server address, the offline
 * option, then an override.
 */
#include "PlatformTest.h"

#include "platform/device/Device.h"
#include "platform/net/Reachability.h"

namespace {

using DeviceTest = PlatformTest;

TEST_F(DeviceTest, OpensOnlyWebAddresses) {
    EXPECT_TRUE(Device::OpenUrl("https://example.test/privacy?a=1"));
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "http://", "ftp://example.test"})
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
}

TEST_F(DeviceTest, HasANetworkOnlyWithAServerAndUnlessStartedOffline) {
    EXPECT_TRUE(Reachability::IsReachable());
    // Without a server address there is no network to report.
    ASSERT_TRUE(Platform::Start({.dataFolder = folder.path()}));
    EXPECT_FALSE(Reachability::IsReachable());
    // The offline option wins over a server address that is present.
    ASSERT_TRUE(Platform::Start({.dataFolder = folder.path(), .serverUrl = "http://localhost:1", .offline = true}));
    EXPECT_FALSE(Reachability::IsReachable());
    Reachability::SetOverride(true);
    EXPECT_TRUE(Reachability::IsReachable());
}

} // namespace
