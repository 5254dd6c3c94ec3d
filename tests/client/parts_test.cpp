// The parts of camera-report that can be tried without a device.

#include "camera-report/credentials.h"
#include "camera-report/httpdigest.h"
#include "camera-report/interfacechange.h"
#include "camera-report/soap.h"
#include "camera-report/transportfailure.h"
#include "support/printing.h"

#include <vorn/onvif/faults.h>

#include <gtest/gtest.h>

namespace {

using client::TransportFailure;
using vorn::OnvifFault;

TEST(TokenDigest, isThatOfTheProfile)
{
    EXPECT_EQ(
        client::tokenDigest(QByteArray::fromBase64("LKqI6G/AikKCQrN0zqZFlg=="), "2010-09-16T07:50:45Z", "userpassword"),
        "tuOSpGlFlIXsozq4HFNeeGeFLEI=");
}

/// The value of \a name in an Authorization header.
QByteArray valueOf(const QByteArray &name, const QByteArray &authorization)
{
    const qsizetype start = authorization.indexOf(' ' + name + "=\"") + name.size() + 3;
    return authorization.mid(start, authorization.indexOf('"', start) - start);
}

client::DigestUse useOfRfc7616()
{
    return {"GET", "/dir/index.html", "f2/wE4q74E6zIJEtWaHKaf5wv/H5QzzpXusqGemxURZJ", 1};
}

TEST(HttpDigest, answersTheChallengesOfRfc7616)
{
    const QByteArray common = R"(realm="http-auth@example.org", qop="auth, auth-int", algorithm=%1, )"
                              R"(nonce="7ypf/xlj9XXwfDPEoM4URrv/xwf94BcCAzFZH4GiTo0v", )"
                              R"(opaque="FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS")";
    const std::pair<const char *, const char *> rows[] = {
        {"MD5", "8ca523f5e9506fed4657c9700eebdbec"},
        {"SHA-256", "753927fa0e85d155564e2e272a28d1802ca10daf4496794697cf8db5856cb6c1"},
    };
    for (const auto &[algorithm, response] : rows) {
        const auto challenge = client::digestChallenge("Digest " + QByteArray(common).replace("%1", algorithm));
        ASSERT_TRUE(challenge);
        const QByteArray value = client::digestAuthorization(*challenge, {"Mufasa", "Circle of Life"}, useOfRfc7616());
        EXPECT_EQ(valueOf("response", value), response) << value.toStdString();
        EXPECT_EQ(valueOf("opaque", value), "FQhe/qaU925kfnzjCev0ciny7QMkPqMAFRtzCUYo5tdS");
        EXPECT_TRUE(value.startsWith("Digest username=\"Mufasa\", ")) << value.toStdString();
        EXPECT_TRUE(value.contains("qop=auth, nc=00000001, ")) << value.toStdString();
    }
}

TEST(HttpDigest, answersAChallengeWithoutQop)
{
    const auto challenge =
        client::digestChallenge(R"(Digest realm="testrealm@host.com", nonce="dcd98b7102dd2f0e8b11d0f600bfb0c093")");
    ASSERT_TRUE(challenge);
    const QByteArray value = client::digestAuthorization(*challenge, {"Mufasa", "Circle Of Life"}, useOfRfc7616());
    EXPECT_EQ(valueOf("response", value), "670fd8c2df070c60b045671b8b24ff02");
    EXPECT_FALSE(value.contains("nc="));
}

TEST(HttpDigest, isFoundAmongOtherSchemes)
{
    const auto challenge = client::digestChallenge(
        R"(Basic realm="a, b", DIGEST algorithm=SHA-512-256, nonce="1", Digest nonce="2",realm="r")");
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->nonce, "2");
    EXPECT_EQ(challenge->realm, "r");
}

TEST(HttpDigest, isNotFoundWhereItCannotBeAnswered)
{
    for (const char *header : {"", "Digest", "Basic realm=\"Digest\"", "Digest qop=\"auth-int\", nonce=\"1\"",
                               "Digest algorithm=MD5-sess, nonce=\"1\"", "NTLM"})
        EXPECT_FALSE(client::digestChallenge(header)) << header;
}

TEST(Address, isAHostWithAnOptionalPort)
{
    EXPECT_EQ(client::deviceServiceUrl("192.0.2.7"), QUrl("http://192.0.2.7/onvif/device_service"));
    EXPECT_EQ(client::deviceServiceUrl("[2001:db8::1]:8080"), QUrl("http://[2001:db8::1]:8080/onvif/device_service"));
    EXPECT_EQ(client::deviceServiceUrl("http://192.0.2.7"), QUrl("http://192.0.2.7/onvif/device_service"));
    EXPECT_EQ(client::deviceServiceUrl("https://192.0.2.7:8443/"), QUrl("https://192.0.2.7:8443/onvif/device_service"));
    EXPECT_EQ(client::deviceServiceUrl("https://cam/onvif/other"), QUrl("https://cam/onvif/other"));
    for (const char *text : {"", ":80", "a:", "a b", "a/b", "a?b", "a#b", "u@a", "a:99999", "a:0", "http://",
                             "https://u:p@a/", "http://a?b", "http://a#b", "https:a", "ftp://a", "file:///etc/passwd"})
        EXPECT_FALSE(client::deviceServiceUrl(text).isValid()) << text;
}

TEST(Address, ofAServiceStaysOnTheHostThatWasAsked)
{
    const QUrl asked("http://192.0.2.7:8080/onvif/device_service");
    const std::pair<const char *, const char *> rows[] = {
        {"http://192.0.2.7:8080/onvif/media", "http://192.0.2.7:8080/onvif/media"},
        {"http://192.0.2.7:9000/media", "http://192.0.2.7:9000/media"},
        {"https://192.0.2.7/media", "https://192.0.2.7/media"},
        {" http://192.0.2.7/media\n", "http://192.0.2.7/media"},
        {"http://user:secret@192.0.2.7/media", "http://192.0.2.7/media"},
        {"http://10.1.2.3/media?id=1", "http://192.0.2.7:8080/media?id=1"},
        {"http://192.0.2.7@10.1.2.3/media", "http://192.0.2.7:8080/media"},
        {"//10.1.2.3/media", "http://192.0.2.7:8080/media"},
        {"file:///etc/passwd", "http://192.0.2.7:8080/etc/passwd"},
        {"", "http://192.0.2.7:8080/onvif/device_service"},
        {"http://10.1.2.3", "http://192.0.2.7:8080/onvif/device_service"},
        {"no url at all", "http://192.0.2.7:8080/onvif/device_service"},
    };
    for (const auto &[xAddr, url] : rows)
        EXPECT_EQ(client::urlOnSameHost(asked, xAddr).toString(), url) << xAddr;
}

TEST(Address, ofAServiceStaysOnTls)
{
    const QUrl asked("https://192.0.2.7:8443/onvif/device_service");
    const std::pair<const char *, const char *> rows[] = {
        {"http://192.0.2.7/onvif/media", "https://192.0.2.7:8443/onvif/media"},
        {"http://192.0.2.7:8443/onvif/media", "https://192.0.2.7:8443/onvif/media"},
        {"https://192.0.2.7/onvif/media", "https://192.0.2.7/onvif/media"},
        {"http://10.1.2.3/onvif/media", "https://192.0.2.7:8443/onvif/media"},
        {"/onvif/media", "https://192.0.2.7:8443/onvif/media"},
    };
    for (const auto &[xAddr, url] : rows)
        EXPECT_EQ(client::urlOnSameHost(asked, xAddr).toString(), url) << xAddr;
}

TEST(Address, toSetIsOfOneForm)
{
    const auto change = client::addressChange("a=b=192.0.2.7/24");
    ASSERT_TRUE(change && change->address);
    EXPECT_EQ(change->interface, "a=b");
    EXPECT_EQ(change->address->address, "192.0.2.7");
    EXPECT_EQ(change->address->prefixLength, 24);
    for (const char *text :
         {"", "eth0", "=192.0.2.7/24", "eth0=192.0.2.7", "eth0=192.0.2.7/0", "eth0=192.0.2.7/33", "eth0=192.0.2.7/x",
          "eth0=192.0.2/24", "eth0=::1/64", "eth0=host/24", "eth0=/24", "a/b=192.0.2.7"})
        EXPECT_FALSE(client::addressChange(text)) << text;
}

TEST(Failure, isToldToTheLibrary)
{
    const std::pair<TransportFailure, OnvifFault::FaultType> rows[] = {
        {TransportFailure::BadUrl, OnvifFault::BadUrl},
        {TransportFailure::HostNotResolved, OnvifFault::HostNotResolved},
        {TransportFailure::UnsupportedProtocol, OnvifFault::UnsupportedProtocol},
        {TransportFailure::EmptyReply, OnvifFault::EmptyReply},
        {TransportFailure::PartialReply, OnvifFault::PartialFile},
        {TransportFailure::ReceiveFailure, OnvifFault::ReceiveFailure},
        {TransportFailure::NotConnected, OnvifFault::UnknownTransportError},
        {TransportFailure::NoTls, OnvifFault::UnknownTransportError},
        {TransportFailure::NotTrusted, OnvifFault::UnknownTransportError},
        {TransportFailure::Other, OnvifFault::UnknownTransportError},
    };
    for (const auto &[failure, type] : rows)
        EXPECT_EQ(OnvifFault(client::bareFault(failure), "GetScopes", 0).faultType, type);
}

TEST(Failure, byAStatusIsToldToTheLibrary)
{
    const std::pair<int, OnvifFault::FaultType> rows[] = {
        {302, OnvifFault::UnknownHttpError},     {400, OnvifFault::HttpBadRequest},
        {401, OnvifFault::HttpUnauthorised},     {404, OnvifFault::HttpNotFound},
        {405, OnvifFault::HttpMethodNotAllowed}, {415, OnvifFault::HttpUnsupportedMedia},
        {500, OnvifFault::UnknownHttpError},
    };
    for (const auto &[status, type] : rows)
        EXPECT_EQ(OnvifFault(client::statusPage(status), "GetScopes", 0).faultType, type) << status;
}

TEST(Failure, isClassedByWhatQtTells)
{
    const std::pair<QNetworkReply::NetworkError, TransportFailure> rows[] = {
        {QNetworkReply::NoError, TransportFailure::None},
        {QNetworkReply::ConnectionRefusedError, TransportFailure::NotConnected},
        {QNetworkReply::RemoteHostClosedError, TransportFailure::PartialReply},
        {QNetworkReply::HostNotFoundError, TransportFailure::HostNotResolved},
        {QNetworkReply::SslHandshakeFailedError, TransportFailure::NoTls},
        {QNetworkReply::ProtocolUnknownError, TransportFailure::UnsupportedProtocol},
        {QNetworkReply::ProtocolFailure, TransportFailure::ReceiveFailure},
        {QNetworkReply::ProtocolInvalidOperationError, TransportFailure::None},
        {QNetworkReply::AuthenticationRequiredError, TransportFailure::None},
        {QNetworkReply::ContentNotFoundError, TransportFailure::None},
        {QNetworkReply::InternalServerError, TransportFailure::None},
        {QNetworkReply::ServiceUnavailableError, TransportFailure::None},
    };
    for (const auto &[error, failure] : rows)
        EXPECT_EQ(client::transportFailureOf(error, true), failure) << error;
    EXPECT_EQ(client::transportFailureOf(QNetworkReply::RemoteHostClosedError, false), TransportFailure::EmptyReply);
}

} // namespace
