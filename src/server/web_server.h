#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "server/listen_address.h"
#include "server/server_limits.h"

class RenderPool;

// The web edition over HTTP: the page, the set's files, page images and
// counts, for GET (and HEAD) only, within the limits given, rendered on the
// pool. One access line a request on standard error.
class WebServer {
  public:
    // The pool must outlive the server.
    WebServer(const ServerLimits& limits, RenderPool& renders);
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    // Binds the address: the port bound (a free one for port 0), or none
    // with the system's reason in *error (empty where it gave none).
    std::optional<int> Bind(const ListenAddress& address, QString* error);
    // Serves until Stop, then lets what is in flight finish within the
    // grace; returns once every connection is closed.
    void Serve();
    // Stops accepting connections; any thread, also before Serve.
    void Stop();

  private:
    class Http;
    std::unique_ptr<Http> http_;
};
