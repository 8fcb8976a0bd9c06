/*
 * Checks the Linux side of the platform services against the real system: key file, single
 * instance, autostart, document folder, link handlers, clock and TLS. Tests on the LinuxUser
 * fixture run with HOME in a temporary folder, so the configuration they write there stands in for
 * the user's own. Programs and callbacks that answer in their own time are polled with eventually.
 * HOME and TZ are changed for the whole process and not restored, so a test that depends on either
 * must set it itself.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>

#include <atomic>
#include <future>

#include "platform/desktop.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/linux/posix.h"
#include "platform/process.h"
#include "platform/secret_text.h"
#include "platform/single_instance.h"
#include "platform/system_clock.h"
#include "support/eventually.h"
#include "support/results.h"
#include "support/temp_dir.h"

namespace orvane {
namespace {

using std::filesystem::perms;

// The folder is a member and so exists before the constructor body points HOME at it.
struct LinuxUser : testing::Test {
  LinuxUser() { must(set_environment_variable("HOME", home.path().native())); }
  TempDir home;
};

TEST_F(LinuxUser, SecretsDependOnAKeyThatOnlyTheUserCanRead) {
  const std::string stored = protect_secret_text("token");
  const Path key = must(local_data_folder()) / "secrets.key";
  EXPECT_EQ(status(key).permissions(), perms::owner_read | perms::owner_write);

  // A damaged key makes stored secrets read as empty instead of failing. Protecting a new text
  // works again at once, but the old one stays unreadable, as the last check shows.
  resize_file(key, 3);
  EXPECT_EQ(unprotect_secret_text(stored), "");
  EXPECT_EQ(unprotect_secret_text(protect_secret_text("again")), "again");
  EXPECT_EQ(unprotect_secret_text(stored), "");
}

TEST_F(LinuxUser, ASecondStartAsksTheFirstToShowItsHub) {
  // Atomic because the callback may arrive on another thread.
  std::atomic<int> asked = 0;
  auto first = acquire_single_instance([&] { ++asked; });
  ASSERT_TRUE(first);
  // The refused attempt is also what notifies the holder. Once the holder is reset, the next
  // attempt succeeds.
  EXPECT_FALSE(acquire_single_instance(nullptr));
  EXPECT_TRUE(eventually([&] { return asked == 1; }));
  first.reset();
  EXPECT_TRUE(acquire_single_instance(nullptr));
}

TEST_F(LinuxUser, StartsWithTheSessionThroughAnAutostartEntry) {
  const auto desktop = make_system_desktop();
  const Path entry = home / ".config/autostart/vn.orvane.pro.desktop";
  // Switching off with no entry present is a success.
  must(desktop->set_run_at_startup(false));
  must(desktop->set_run_at_startup(true));
  EXPECT_TRUE(desktop->is_run_at_startup());
  EXPECT_THAT(must(read_file(entry)),
              testing::HasSubstr("\nExec=\"" + must(executable_path()).native() + "\" --minimized\n"));
  must(desktop->set_run_at_startup(false));
  EXPECT_FALSE(desktop->is_run_at_startup());

  // A folder in the entry's place cannot be removed as a file, and that failure must be reported
  // rather than taken for "already off".
  must(create_folders(entry));
  EXPECT_FALSE(desktop->set_run_at_startup(false));
}

TEST_F(LinuxUser, FindsDocumentsUnderTheirLocalName) {
  EXPECT_EQ(documents_folder(), std::nullopt);
  home.write(".config/user-dirs.dirs", "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Tài liệu\"\n");
  must(create_folders(home / "Tài liệu"));
  EXPECT_EQ(documents_folder(), home / "Tài liệu");
}

TEST_F(LinuxUser, LinksAndFilesGoToTheirHandlers) {
  // Appends its argument to a file under HOME, which lets the test see what a separately started
  // program was given.
  const Path handler = home.write("handler", "#!/bin/sh\necho \"$1\" >>\"$HOME/opened\"\n");
  permissions(handler, perms::owner_all);
  home.write(".local/share/applications/any.desktop",
             fmt::format("[Desktop Entry]\nType=Application\nName=Any\nExec={} %u\n", handler.native()));
  home.write(".config/mimeapps.list",
             "[Default Applications]\nx-scheme-handler/https=any.desktop\ntext/plain=any.desktop\n");
  const auto desktop = make_system_desktop();
  const auto was_opened = [&](const std::string& target) {
    // The handler runs in its own process, so the file may not exist yet; an empty text stands in
    // until it does.
    return eventually([&] { return read_file(home / "opened").value_or("").ends_with(target + "\n"); });
  };

  // A shell would expand $(x) and split at the semicolon, so the link arrives unchanged only if
  // none interprets it.
  must(desktop->open_link("https://a.vn/?q=$(x);y"));
  EXPECT_TRUE(was_opened("https://a.vn/?q=$(x);y"));
  // The space, the accent and the # must survive a conversion to a URL; an unescaped # would begin
  // a fragment.
  must(desktop->open_path(home.write("ghi chú #1.txt", "text")));
  EXPECT_TRUE(was_opened("/ghi chú #1.txt"));
  EXPECT_FALSE(desktop->open_link("unheard-of:x"));
}

TEST_F(LinuxUser, ALinkDoesNotBringItsTargetInsideAFolder) {
  must(create_folders(home / "inner"));
  create_symlink(home.write("outside", ""), home / "inner/link");
  EXPECT_TRUE(is_link(home / "inner/link"));
  // The link lies in the folder, but the path is judged by where it leads, which is outside.
  EXPECT_FALSE(is_inside_folder(home / "inner/link", home / "inner"));
}

TEST(LinuxFiles, AFullDiskIsReported) {
  auto file = must(OutputFile::create("/dev/full"));
  // /dev/full opens normally and fails writes for lack of space. These few bytes only reach the
  // buffer, so the error first appears in finish, whose result callers therefore have to check.
  must(file.write("buffered"));
  EXPECT_EQ(error_of(file.finish()), "No space left on device");
}

TEST(LinuxClock, FollowsTheZoneAndItsSummerTime) {
  const Instant july = LocalTime::parse_rfc3339("2025-07-01T00:00:00Z")->instant();
  must(set_environment_variable("TZ", "Asia/Ho_Chi_Minh"));
  EXPECT_EQ(system_clock().utc_offset_at(july), 7 * 3600);
  must(set_environment_variable("TZ", "America/New_York"));
  EXPECT_EQ(system_clock().utc_offset_at(july), -4 * 3600);
  // An instant just before 1970 falls in winter, so New York is at -5 hours rather than July's -4.
  EXPECT_EQ(system_clock().utc_offset_at({-1}), -5 * 3600);
}

// Issuer and subject are the same name and the certificate is signed with its own key. It names
// the address used and is valid for an hour either way, so the missing trust is what remains to
// object to. The caller frees the returned context.
SSL_CTX* self_signed_server() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  const auto* host = reinterpret_cast<const unsigned char*>("127.0.0.1");
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC, host, -1, -1, 0);
  X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key);
  // Signing comes after the other fields are set, because the signature covers them.
  X509_sign(certificate, key, EVP_sha256());
  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  // The context takes its own references, so both objects can be released below.
  SSL_CTX_use_cert_and_key(context, certificate, key, nullptr, 1);
  X509_free(certificate);
  EVP_PKEY_free(key);
  return context;
}

TEST(LinuxHttp, RefusesASelfSignedCertificate) {
  const Descriptor listener(socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(listener.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
  // Port 0 let the kernel choose; this reads back the port that the URL needs.
  getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &size);
  // Listening starts before the client does, so its connection is queued even if the server thread
  // has not reached accept.
  listen(listener.get(), 1);
  const auto server = std::async(std::launch::async, [&] {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(self_signed_server(), SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> session(SSL_new(context.get()), SSL_free);
    const Descriptor client(accept(listener.get(), nullptr, nullptr));
    SSL_set_fd(session.get(), client.get());
    SSL_accept(session.get());
  });

  const auto url = fmt::format("https://127.0.0.1:{}", ntohs(address.sin_port));
  // Requiring the word keeps an unrelated connection failure from passing as a refusal.
  EXPECT_THAT(error_of(http_fetch(*make_system_http_transport(), {.url = url})), testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace orvane
