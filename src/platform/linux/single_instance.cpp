#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <thread>

#include "base/contain.h"
#include "platform/file_system.h"
#include "platform/folders.h"
#include "platform/linux/posix.h"

namespace orvane {
namespace {

// A socket in the folder. Naming the folder by its descriptor keeps the address short however long the path is.
struct Doorbell {
  explicit Doorbell(const Descriptor& folder) {
    fmt::format_to(address.sun_path, "/proc/self/fd/{}/instance.socket", folder.get());
  }
  const sockaddr* name() const { return reinterpret_cast<const sockaddr*>(&address); }

  sockaddr_un address{AF_UNIX, {}};
  Descriptor socket{::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0)};
};

class FirstInstance final : public InstanceGuard {
 public:
  FirstInstance(Descriptor locked_folder, std::function<void()> show_hub)
      : folder_(std::move(locked_folder)), bell_(folder_) {
    unlink(bell_.address.sun_path);  // left by an instance that was killed
    if (bind(bell_.socket.get(), bell_.name(), sizeof bell_.address) != 0) return;
    listener_ = std::thread([this, show_hub = std::move(show_hub)] {
      char ring = 0;
      while (TEMP_FAILURE_RETRY(recv(bell_.socket.get(), &ring, 1, 0)) > 0) ignore(contain_exceptions(show_hub));
    });
  }

  ~FirstInstance() override {
    shutdown(bell_.socket.get(), SHUT_RD);
    if (listener_.joinable()) listener_.join();
  }

 private:
  Descriptor folder_;
  Doorbell bell_;
  std::thread listener_;
};

}  // namespace

// The lock is on the data folder, since that is what two instances must not share.
std::unique_ptr<InstanceGuard> acquire_single_instance(std::function<void()> show_hub) {
  const Path path = app_data_folder().value_or(Path());
  ignore(create_folders(path));
  Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder && flock(folder.get(), LOCK_EX | LOCK_NB) == 0) {
    return std::make_unique<FirstInstance>(std::move(folder), std::move(show_hub));
  }
  if (!folder || errno != EWOULDBLOCK) return std::make_unique<InstanceGuard>();

  const Doorbell bell(folder);
  sendto(bell.socket.get(), "!", 1, MSG_DONTWAIT | MSG_NOSIGNAL, bell.name(), sizeof bell.address);
  return nullptr;
}

}  // namespace orvane
