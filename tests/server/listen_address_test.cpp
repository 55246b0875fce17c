#include <gtest/gtest.h>

#include "server/listen_address.h"

using namespace Qt::StringLiterals;

// Ports run from 0 to 65535, both ends included, and a leading zero changes nothing: "08080" gives
// 8080.
TEST(ListenAddress, ReadsAPortWithOrWithoutANumericAddress) {
    const struct {
        QString text;
        ListenAddress address;
        QString url;
    } cases[] = {
        {u"8080"_s, {"127.0.0.1", 8080}, u"http://127.0.0.1:8080/"_s},
        {u"0"_s, {"127.0.0.1", 0}, u"http://127.0.0.1:0/"_s},
        {u"65535"_s, {"127.0.0.1", 65535}, u"http://127.0.0.1:65535/"_s},
        {u"0.0.0.0:80"_s, {"0.0.0.0", 80}, u"http://0.0.0.0:80/"_s},
        {u"192.168.1.20:08080"_s, {"192.168.1.20", 8080}, u"http://192.168.1.20:8080/"_s},
        {u"[::1]:8080"_s, {"::1", 8080}, u"http://[::1]:8080/"_s},
        {u"[::]:0"_s, {"::", 0}, u"http://[::]:0/"_s},
        {u"[fe80::1:2]:443"_s, {"fe80::1:2", 443}, u"http://[fe80::1:2]:443/"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const std::optional<ListenAddress> read = ParseListenAddress(c.text);
        // Ends the test on a refusal, since the lines below dereference the result.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->host, c.address.host);
        EXPECT_EQ(read->port, c.address.port);
        EXPECT_EQ(AddressUrl(*read), c.url);
    }
}

// 65536 is one past the highest port, and "::1:80" without brackets could be an address as a
// whole. The null character must not end the address early, and the last text, 8080 in
// Arabic-Indic digits, shows that only ASCII digits count.
TEST(ListenAddress, RefusesWhatIsNotOne) {
    for (const QString& text : {u""_s,
                                u":"_s,
                                u":80"_s,
                                u"80:"_s,
                                u"-1"_s,
                                u"+80"_s,
                                u" 80"_s,
                                u"80 "_s,
                                u"65536"_s,
                                u"123456"_s,
                                u"localhost:80"_s,
                                u"1.2.3:80"_s,
                                u"1.2.3.4.5:80"_s,
                                u"[::1]"_s,
                                u"::1:80"_s,
                                u"[1.2.3.4]:80"_s,
                                u"[::1:80"_s,
                                u"1.2.3.4:80:80"_s,
                                u"127.0.0.1"_s + QChar(0) + u":80"_s,
                                u"٨٠٨٠"_s}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(ParseListenAddress(text).has_value());
    }
}
