#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/device/Network.h"
#include "engine/scene/World.h"
#include "src/data/LocalIOManager.h"
#include "src/data/MessageDigest_Algorithm.h"
#include "src/services/HashHttpRequest.h"
#include "src/services/HttpClient.h"
#include "src/services/HttpData.h"
#include "src/services/HttpRequest.h"
#include "src/services/HttpUtil.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace Tarvo::Network;
using Clock = std::chrono::steady_clock;

class JsonParam : public BaseRequestParam {
public:
    explicit JsonParam(std::string json) : json_(std::move(json)) {}
    std::string generatePara() const override { return json_; }

private:
    std::string json_;
};

std::vector<std::pair<std::string, std::string>> pairsOf(const std::string& query) {
    std::vector<std::pair<std::string, std::string>> out;
    std::stringstream in(query);
    for (std::string part; std::getline(in, part, '&');) {
        const auto eq = part.find('=');
        out.emplace_back(part.substr(0, eq), part.substr(eq + 1));
    }
    return out;
}

uint32_t hex(const std::string& s) {
    return static_cast<uint32_t>(std::stoul(s, nullptr, 16));
}

TEST(HttpUtil, EncodesEachCharacterOnItsOwn) {
    const std::pair<std::string, std::string> cases[] = {
        {"a b/\xC3\xA9", "a+b%2f%u00e9"}, // the worked example: a, space, b, slash, e-acute
        {"Az09!'()*-._", "Az09!'()*-._"},
        {"&=+%", "%26%3d%2b%25"},
        {"\xE4\xB8\xAD", "%u4e2d"},
        {"\xF0\x9F\x98\x80", "%ud83d%ude00"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(HttpUtil::UrlEncodeUnicode(in), out) << in;
    EXPECT_EQ(HttpUtil::UrlEncodeUnicode(std::nullopt), std::nullopt);
    for (const std::string bad : {"\xC3", "\xFF", "a\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80"})
        EXPECT_THROW(HttpUtil::UrlEncodeUnicode(bad), std::invalid_argument);
    UInt16Converter c = static_cast<uint16_t>(0xABCD);
    EXPECT_EQ(c.Byte1, 0xCD);
    EXPECT_EQ(c.Byte2, 0xAB);
    EXPECT_EQ(static_cast<uint16_t>(c), 0xABCD);
}

TEST(HttpRequest, ParametersAreBracketedEncodedAndRefusedWhenUnencodable) {
    HttpRequest req(HttpRequestNo::Common_Http_Request, 7, "pf", "");
    req.appendPara(std::make_shared<JsonParam>(""));
    EXPECT_EQ(req.sb, "[]");
    EXPECT_EQ(req.paramToJson(), "");
    req.appendPara(std::make_shared<JsonParam>(R"({"n":"a b"})"));
    EXPECT_EQ(req.sb, R"([{"n":"a b"}])");
    EXPECT_EQ(req.paramToJson(), R"({"n":"a b"})");
    EXPECT_EQ(req._param["data"], "%5b%7b%22n%22%3a%22a+b%22%7d%5d");
    req.sb = "x";
    EXPECT_EQ(req.paramToJson(), "x");

    engine::log::Capture cap;
    EXPECT_FALSE(req.setParameter("k", std::string("\xFF")));
    EXPECT_FALSE(req.setParameter("k", std::nullopt));
    EXPECT_FALSE(req._param.contains("k"));
    EXPECT_EQ(cap.count(engine::log::Level::Error), 1);
}

TEST(HttpRequest, TheQueryTextAndItsCheckValue) {
    const HashHttpRequest::Positions positions{0, 5, 9, 14, 2, 11, 7, 3};
    ASSERT_TRUE(HashHttpRequest::positions(positions));
    HttpRequest req(HttpRequestNo::Common_Http_Request, 12, "plat", "");
    req.appendPara(std::make_shared<JsonParam>(R"({"q":"&=+% \u00e9"})"));
    for (int round = 0; round < 20; ++round) {
        const auto pairs = pairsOf(req.toJson(nullptr));
        ASSERT_EQ(pairs.size(), 8u);
        const std::vector<std::string> keys{"act", "no", "v", "crc", "upf", "rv", "cache", "data"};
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(pairs[i].first, keys[i]);
        EXPECT_EQ(pairs[0].second, "1");
        EXPECT_EQ(pairs[1].second, "1"); // no number keeper
        EXPECT_EQ(pairs[2].second, "12");
        EXPECT_EQ(pairs[4].second, "plat");
        EXPECT_EQ(pairs[5].second, "1");
        EXPECT_EQ(pairs[6].second, "0");
        EXPECT_EQ(pairs[7].second, req._param["data"]); // sent encoded

        const std::string crc = pairs[3].second;
        ASSERT_EQ(crc.size(), 16u);
        EXPECT_EQ(crc.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        const std::string digest =
            Tarvo::Data::MessageDigest_Algorithm::getMd5Hash("1" + std::string("12") + req.sb + "1" + "plat");
        const uint32_t f = hex({crc[0], crc[5], crc[9], crc[14]});
        uint32_t s = 0;
        for (int g = 0; g < 8; ++g)
            s += f ^ hex(digest.substr(static_cast<std::size_t>(g) * 4, 4));
        s &= 0xffff;
        EXPECT_EQ(hex({crc[2], crc[11]}), s >> 8);
        EXPECT_EQ(hex({crc[7], crc[3]}), s & 0xff);
    }
    engine::log::Capture cap;
    for (const HashHttpRequest::Positions& bad : {HashHttpRequest::Positions{0, 1, 2, 3, 4, 5, 6, 6},
                                                  HashHttpRequest::Positions{0, 1, 2, 3, 4, 5, 6, 16},
                                                  HashHttpRequest::Positions{-1, 1, 2, 3, 4, 5, 6, 7}}) {
        EXPECT_FALSE(HashHttpRequest::positions(bad));
        EXPECT_EQ(HashHttpRequest::positions(), positions);
    }
    for (const auto& e : cap.entries())
        EXPECT_EQ(e.text.find("14"), std::string::npos) << "positions logged: " << e.text;
    EXPECT_EQ(HashHttpRequest::HexTable()[0xAF], "AF");
}

TEST(HttpData, SequenceNumbersAndTheirFile) {
    TempDir dir;
    Tarvo::Data::LocalIOManager io(dir.path().string(), {});
    HttpRequest a(HttpRequestNo::Common_Http_Request, 1, "p", "");
    HttpRequest b(HttpRequestNo::Internal_Control, 1, "p", "");
    {
        HttpData_Completeness seq(&io);
        EXPECT_EQ(seq.getHttpRequestNo(&a), 1);
        EXPECT_EQ(seq.getHttpRequestNo(nullptr), 0);
        seq.incHttpRequestNo(&b); // an act without a number gets 1
        EXPECT_EQ(seq.getHttpRequestNo(&b), 1);
        seq.HttpDataNo[a._act] = 9998;
        seq.incHttpRequestNo(&a);
        EXPECT_EQ(seq.getHttpRequestNo(&a), 0);
        seq.incHttpRequestNo(&a);
        EXPECT_FALSE(seq.save()); // no account folder
        EXPECT_TRUE(HttpData_Completeness(&io).HttpDataNo.empty());
        io.AccountPath((dir / "account").string());
        std::filesystem::create_directories(dir / "account");
        EXPECT_TRUE(seq.save());
        EXPECT_TRUE(std::filesystem::exists(dir / "account" / "htn.bin"));
        const auto parsed = pairsOf(a.toJson(&seq));
        EXPECT_EQ(parsed[1].second, "1");
    }
    HttpData_Completeness again(&io);
    EXPECT_EQ(again.HttpDataNo, (std::map<int32_t, int32_t>{{-1, 1}, {1, 1}}));
    again.OnUnregister();
    EXPECT_TRUE(again.HttpDataNo.empty());

    std::ofstream(dir / "account" / "htn.bin", std::ios::trunc) << "not enciphered";
    engine::log::Capture cap;
    EXPECT_TRUE(HttpData_Completeness(&io).HttpDataNo.empty());
}

class HttpSendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Singleton<HttpClient>::DestroyInstance();
        client = HttpClient::getInstance();
        client->timeoutForTests(1000);
    }
    void TearDown() override {
        Singleton<HttpClient>::DestroyInstance();
        engine::device::Network::OverrideReachability(std::nullopt);
    }
    static std::string firstLine(const std::string& request) {
        return request.substr(0, request.find("\r\n"));
    }
    static std::string bodyOf(const std::string& request) {
        return request.substr(request.find("\r\n\r\n") + 4);
    }

    LocalServer server;
    HttpClient* client = nullptr;
};

TEST_F(HttpSendTest, ShortQueriesGoInTheUrlLongOnesInTheBody) {
    const std::string exact(1024, 'q'), longer(1025, 'q');
    ASSERT_TRUE(client->doRequest(exact, server.Url("/ok")));
    ASSERT_TRUE(client->doRequest(longer, server.Url("/ok?x=1")));
    ASSERT_TRUE(client->doRequest("a=1", server.Url("/ok?x=1")));
    const auto got = server.received();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(firstLine(got[0]), "POST /ok?" + exact + " HTTP/1.1");
    EXPECT_EQ(bodyOf(got[0]), "");
    EXPECT_EQ(firstLine(got[1]), "POST /ok?x=1 HTTP/1.1");
    EXPECT_EQ(bodyOf(got[1]), longer);
    EXPECT_NE(got[1].find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    EXPECT_EQ(firstLine(got[2]), "POST /ok?x=1&a=1 HTTP/1.1");
    EXPECT_NE(got[2].find("User-Agent: " + HttpClient::USERAGENT), std::string::npos);
}

TEST_F(HttpSendTest, AnswersLoseTheirByteOrderMark) {
    const std::pair<std::string, std::string> cases[] = {{"???text", "text"},
                                                         {"???", "???"},
                                                         {"\xEF\xBB\xBFtext", "text"},
                                                         {"??x", "??x"},
                                                         {"plain", "plain"}};
    for (const auto& [answer, text] : cases) {
        server.handler([a = answer](const std::string&) { return LocalServer::Answer{"200 OK", a}; });
        EXPECT_EQ(client->doRequest("a=1", server.Url("/ok")), text) << answer;
    }
}

TEST_F(HttpSendTest, OneRetryAfterAPauseAndNoneAfterAFailedSend) {
    int calls = 0;
    server.handler([&calls](const std::string&) {
        return ++calls == 1 ? LocalServer::Answer{"500 Internal Server Error", "no"}
                            : LocalServer::Answer{"200 OK", "yes"};
    });
    engine::log::Capture cap;
    auto start = Clock::now();
    EXPECT_EQ(client->doRequest("a=1", server.Url("/ok")), "yes");
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(server.requests(), 2);

    server.handler([](const std::string&) { return LocalServer::Answer{"500 Internal Server Error", "no"}; });
    start = Clock::now();
    EXPECT_EQ(client->doRequest("a=1", server.Url("/ok")), std::nullopt);
    EXPECT_EQ(server.requests(), 4); // two attempts
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1400));

    int port;
    {
        LocalServer gone;
        port = std::stoi(gone.Url("").substr(17));
    }
    start = Clock::now(); // the body cannot be written: no pause, no second attempt
    EXPECT_EQ(client->doRequest(std::string(2000, 'b'), "http://127.0.0.1:" + std::to_string(port) + "/ok"),
              std::nullopt);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(400));

    client->timeoutForTests(200);
    start = Clock::now();
    EXPECT_EQ(client->doRequest("a=1", server.Url("/slow")), std::nullopt);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1400));
    for (const auto& e : cap.entries())
        EXPECT_EQ(e.text.find("a=1"), std::string::npos) << e.text;
}

TEST_F(HttpSendTest, ThePeerIsChecked) {
    engine::log::Capture cap;
    EXPECT_EQ(client->doRequest("a=1", "http://example.invalid/u"),
              std::nullopt); // plain http off the loopback
    EXPECT_EQ(client->doRequest("a=1", "ftp://127.0.0.1/u"), std::nullopt);
    EXPECT_EQ(client->doRequest("a=1", ""), std::nullopt); // the empty default address
    engine::device::Network::OverrideReachability(engine::device::NetworkReachability::NotReachable);
    const auto start = Clock::now();
    EXPECT_EQ(client->doRequest("a=1", "https://example.invalid/u"), std::nullopt);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_TRUE(client->doRequest("a=1", server.Url("/ok"))); // the loopback needs no network
    EXPECT_EQ(server.requests(), 1);
    {
        engine::World world;
        EXPECT_EQ(client->doRequest("a=1", server.Url("/ok")), std::nullopt); // the main thread may not block
    }
    EXPECT_EQ(server.requests(), 1);
    EXPECT_TRUE(HttpClient::USER_CENTER.empty());
    EXPECT_TRUE(HttpClient::IsStillInUserCenterMode());
    HttpClient::BaseUrl(server.Url("/ok"));
    EXPECT_FALSE(HttpClient::IsStillInUserCenterMode());
    HttpRequest req(HttpRequestNo::Common_Http_Request, 1, "p", "");
    EXPECT_TRUE(client->doRequest(req, nullptr));
    HttpClient::RevertToUserCenter();
    EXPECT_TRUE(HttpClient::IsStillInUserCenterMode());
}

} // namespace
