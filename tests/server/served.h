#pragma once

// The web server under test, in this process, on a free port of loopback.

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "server/render_pool.h"
#include "server/set_files.h"
#include "server/web_server.h"

class Served : public testing::Test {
  protected:
    // Starts the server; its render pool has `threads` threads and a queue of `queue`.
    void Start(const ServerLimits& limits = {}, int threads = 2, int queue = 4) {
        UseServedPagesLocale();  // as the program does before it serves
        renders_ = std::make_unique<RenderPool>(threads, queue);
        server_ = std::make_unique<WebServer>(limits, *renders_);
        QString error;
        const std::optional<int> port = server_->Bind({"127.0.0.1", 0}, &error);
        ASSERT_TRUE(port.has_value()) << error.toStdString();
        port_ = *port;
        serving_ = std::thread([this] { server_->Serve(); });
    }
    // Stops it and waits until every connection is closed.
    void Stop() {
        if (!server_) return;
        server_->Stop();
        if (serving_.joinable()) serving_.join();
    }
    void TearDown() override {
        Stop();
        server_.reset();
        renders_.reset();
    }

    int port_ = 0;
    std::unique_ptr<RenderPool> renders_;
    std::unique_ptr<WebServer> server_;
    std::thread serving_;
};
