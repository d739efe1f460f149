/*
 * Checks what counts as a link, both by asking IsLink and by sending lines through the inbox's
 * local socket. The fixture collects the links that the inbox reports, so the test can tell that
 * an overlong line leaves no trace while a later link still arrives.
 */
#include "platform/links/LinkInbox.h"
#include "PlatformTest.h"

#include <QLocalSocket>

namespace {

class LinkInboxTest : public PlatformTest {
protected:
    LinkInboxTest() {
        QObject::connect(&inbox, &LinkInbox::linkReceived, &inbox, [this](const QString& link) { links.append(link); });
    }

    // The base class has started the platform by the time this is built, so the inbox finds its
    // data folder.
    LinkInbox inbox{nullptr};
    QStringList links;
};

} // namespace

TEST_F(LinkInboxTest, TakesOnlyWhatCanBeALink) {
    const QString room = "http://127.0.0.1/play?roomname=881&gamename=Ludo";
    // The padding alone is as long as the limit, so `padded` is too long whatever the address
    // before it.
    const QString padded = room + "&pad=" + QString(LinkInbox::longestLink, 'x');
    EXPECT_TRUE(LinkInbox::IsLink(room));
    EXPECT_TRUE(LinkInbox::IsLink(room + QString::fromUtf8("&name=\xF0\x9F\x8E\xB2")));
    EXPECT_TRUE(LinkInbox::IsLink(padded.first(LinkInbox::longestLink)));
    for (const QString& other :
         {padded, room + "\n" + room, room + " x", QString("roomname=881"), QString("ftp://h/a")})
        EXPECT_FALSE(LinkInbox::IsLink(other)) << qPrintable(other.left(60));

    // A line too long to be a link is refused, and a link that comes after it is read.
    QLocalSocket sender;
    sender.connectToServer(Platform::DataPath("links.socket"));
    ASSERT_TRUE(sender.waitForConnected(2000));
    sender.write(padded.toUtf8() + '\n');
    // The inbox answers the overlong line by hanging up, which is the only sign the sender gets.
    EXPECT_TRUE(Eventually([&] { return sender.state() == QLocalSocket::UnconnectedState; }));
    ASSERT_TRUE(LinkInbox::HandOver(padded.first(LinkInbox::longestLink)));
    EXPECT_TRUE(Eventually([&] { return !links.isEmpty(); }));
    EXPECT_EQ(links, QStringList{padded.first(LinkInbox::longestLink)});
}
