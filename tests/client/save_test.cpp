// Replies that are kept, to be read elsewhere.

#include "camera-report/savedreplies.h"
#include "client/fakeserver.h"
#include "client/programs.h"
#include "samples/samples.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>

namespace {

using test::ReplyFolder;
using test::report;
using test::Result;
using test::samples;
using test::SimulatedDevice;

/// \a text without what differs from device to device, and from time to time.
QString plain(const SimulatedDevice &device, const QString &text)
{
    static const QRegularExpression time("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UTC");
    return QString(text).replace(device.address(), "{address}").replace(time, "{time}");
}

TEST(Saved, repliesGiveTheSameReport)
{
    const QTemporaryDir folder;
    const SimulatedDevice device({samples("many-namespaces")});
    const Result first =
        report(device, {"--address", "{address}", "--timeout", "60", "--save", folder.filePath("camera")});
    EXPECT_EQ(first.exitCode, 0) << first.errors.toStdString();
    const SimulatedDevice copy({folder.filePath("camera")});
    const Result second = report(copy, {"--address", "{address}", "--timeout", "60"});
    EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
    const QString snapshots = QString("http://%1/snapshot").arg(device.address());
    EXPECT_EQ(plain(copy, QString(second.output).replace(snapshots, "{snapshot}")),
              plain(device, QString(first.output).replace(snapshots, "{snapshot}")));
}

TEST(Saved, repliesHaveTheNamesOfTheirOperations)
{
    const QTemporaryDir folder;
    const SimulatedDevice device({samples("short-prefixes")});
    report(device, {"--address", "{address}", "--timeout", "60", "--save", folder.path()});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"GetCapabilities.xml", "GetDeviceInformation.xml", "GetNetworkDefaultGateway.xml",
                           "GetNetworkInterfaces.xml", "GetProfiles.xml", "GetRelayOutputs.xml", "GetScopes.xml",
                           "GetSnapshotUri.profile_2.xml", "GetSnapshotUri.xml", "GetStreamUri.profile_1.RTSP.xml",
                           "GetStreamUri.profile_2.RTSP.xml", "GetStreamUri.profile_2.UDP.xml", "GetStreamUri.xml",
                           "GetSystemDateAndTime.xml"}));
    EXPECT_EQ(test::contentsOf(folder.filePath("GetScopes.xml")),
              test::contentsOf(samples("short-prefixes/GetScopes.xml")));
}

TEST(Saved, faultsAreRepliesToo)
{
    const QTemporaryDir folder;
    const SimulatedDevice device({samples("short-prefixes"), "--trouble", "GetScopes=not-supported"});
    report(device, {"--address", "{address}", "--timeout", "60", "--save", folder.path()});
    EXPECT_TRUE(test::contentsOf(folder.filePath("GetScopes.xml")).contains("ter:ActionNotSupported"));
}

TEST(Saved, repliesOfSeveralCamerasHaveAFolderEach)
{
    const QTemporaryDir folder;
    const SimulatedDevice devices({samples("short-prefixes"), "--devices", "2"});
    report({"--address", devices.addresses()[0], "--address", devices.addresses()[1], "--timeout", "60", "--save",
            folder.path()});
    for (const QString &address : devices.addresses())
        EXPECT_TRUE(QFile::exists(folder.filePath(QString(address).replace(':', '_') + "/GetScopes.xml")))
            << address.toStdString();
}

TEST(Saved, repliesHoldNoPassword)
{
    const QTemporaryDir folder;
    QFile password(folder.filePath("password"));
    ASSERT_TRUE(password.open(QIODevice::WriteOnly));
    password.write("s3cret&");
    password.close();
    const ReplyFolder scopes("GetScopes", "<Scopes><ScopeItem>onvif://x/name/s3cret&amp;</ScopeItem></Scopes>");
    const ReplyFolder uri("GetStreamUri",
                          "<MediaUri><Uri>rtsp://operator:other@192.0.2.7/a?user=operator&amp;password=other&amp;b=1"
                          "</Uri></MediaUri>");
    const SimulatedDevice device({samples("short-prefixes"), "--answer", "GetScopes=" + scopes.fileName(), "--answer",
                                  "GetStreamUri=" + uri.fileName()});
    const Result result = report(device, {"--address", "{address}", "--timeout", "60", "--user", "operator",
                                          "--password-file", password.fileName(), "--save", folder.filePath("kept")});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QDir kept(folder.filePath("kept"));
    EXPECT_FALSE(kept.isEmpty());
    for (const QString &name : kept.entryList(QDir::Files)) {
        const QByteArray bytes = test::contentsOf(kept.filePath(name));
        EXPECT_FALSE(bytes.contains("s3cret")) << name.toStdString();
        EXPECT_FALSE(bytes.contains("other")) << name.toStdString();
    }
    EXPECT_TRUE(test::contentsOf(kept.filePath("GetStreamUri.xml"))
                    .contains("rtsp://192.0.2.7/a?user=operator&amp;password=&amp;b=1"));
}

/// What stands in \a text behind \a start, up to \a end.
QByteArray between(const QByteArray &text, const QByteArray &start, const QByteArray &end)
{
    const qsizetype begin = text.indexOf(start);
    return begin < 0 ? QByteArray() : text.mid(begin + start.size(), text.indexOf(end, begin) - begin - start.size());
}

/// The value of a header of \a request, whose name is in lower case since Qt 6.8.
QByteArray authorizationOf(const QByteArray &request)
{
    const qsizetype begin = request.toLower().indexOf("authorization: ");
    return begin < 0 ? QByteArray() : between(request.mid(begin), ": ", "\r\n");
}

/// What proves in \a request who asks.
QList<QByteArray> proofsIn(const QByteArray &request)
{
    return {authorizationOf(request), between(request, "#PasswordDigest\">", "<"),
            between(request, "#Base64Binary\">", "<")};
}

TEST(Saved, repliesHoldNoProofThatTheyRepeat)
{
    const QTemporaryDir folder;
    QFile password(folder.filePath("password"));
    ASSERT_TRUE(password.open(QIODevice::WriteOnly));
    password.write("simulated");
    password.close();
    test::FakeServer server([](const QByteArray &request) {
        if (authorizationOf(request).isEmpty())
            return test::httpReply("401 Unauthorized", "",
                                   "WWW-Authenticate: Digest realm=\"r\", nonce=\"n\", qop=\"auth\"\r\n");
        return test::httpReply("400 Bad Request",
                               "<Envelope><Body><Fault><Code><Value>Sender</Value></Code><Reason><Text>"
                               "What is "
                                   + proofsIn(request).join(' ') + "?</Text></Reason></Fault></Body></Envelope>");
    });
    report({"--address", server.address(), "--timeout", "60", "--user", "operator", "--password-file",
            password.fileName(), "--save", folder.filePath("kept")});
    const QByteArray kept = test::contentsOf(folder.filePath("kept/GetDeviceInformation.xml"));
    EXPECT_TRUE(kept.contains("What is ")) << kept.toStdString();
    int proofs = 0;
    for (const QByteArray &request : server.requests()) {
        for (const QByteArray &proof : proofsIn(request)) {
            proofs += proof.isEmpty() ? 0 : 1;
            EXPECT_FALSE(!proof.isEmpty() && kept.contains(proof)) << kept.toStdString();
        }
    }
    EXPECT_GE(proofs, 5);
}

TEST(Secrets, areTakenOut)
{
    const std::pair<const char *, const char *> rows[] = {
        {"<a>s3</a>", "<a>-</a>"},
        {"<a>b</a>", "<a>b</a>"},
        {"<H><w:UsernameToken Id='1'><w:Username>u</w:Username><w:Nonce>n</w:Nonce></w:UsernameToken></H>", "<H></H>"},
        {"<d>&lt;w:UsernameToken&gt;x&lt;/w:UsernameToken&gt;</d>", "<d></d>"},
        {"<w:Password Type='x'>p</w:Password><Nonce>q</Nonce>", "<w:Password Type='x'></w:Password><Nonce></Nonce>"},
        {"<tt:Security><tt:TLS1.1>true</tt:TLS1.1></tt:Security>",
         "<tt:Security><tt:TLS1.1>true</tt:TLS1.1></tt:Security>"},
        {"<U>rtsp://u:p@h/x http://h/y@z</U>", "<U>rtsp://h/x http://h/y@z</U>"},
        {"<U>http://h/?pwd=x&amp;PASSWORD=y</U>", "<U>http://h/?pwd=&amp;PASSWORD=</U>"},
    };
    for (const auto &[reply, cleaned] : rows)
        EXPECT_EQ(client::withoutSecrets(reply, {"s3"}), cleaned);
}

TEST(Secrets, thatCannotBeTakenOutKeepTheReplyFromBeingKept)
{
    const QTemporaryDir folder;
    client::SavedReplies saved(folder.path(), {"operator", "Body"});
    EXPECT_EQ(saved.keep({client::Service::Device, "GetScopes"}, "<Envelope><Body>x</Body></Envelope>", {}),
              "The reply to GetScopes is not kept: what is secret cannot be taken out of it.");
    client::SavedReplies other(folder.path(), {"operator", "s3cret"});
    const QString text = "<?xml version='1.0' encoding='UTF-16'?><Envelope><Body>s3cret</Body></Envelope>";
    const QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    EXPECT_EQ(other.keep({client::Service::Device, "GetScopes"}, utf16, {}),
              "The reply to GetScopes is not kept: what is secret cannot be taken out of it.");
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace
