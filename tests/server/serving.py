"""The built program serving on loopback, for the tests that drive it from
outside (a browser, nginx): each instance on a free port of its own, with a
home of its own, stopped with SIGTERM at the end."""

import os
import re
import signal
import subprocess
import tempfile
import time
import urllib.request

SKIPPED = 77


class Serving:
    def __init__(self, program, *arguments):
        self.home = tempfile.TemporaryDirectory(prefix="quadcards-serving-")
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        for name in ("HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"):
            env[name] = self.home.name
        self.log_path = os.path.join(self.home.name, "stderr.log")
        self.log = open(self.log_path, "wb")
        self.process = subprocess.Popen(
            [program, "--serve", "127.0.0.1:0", *arguments],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=self.log, env=env)
        self.port = None
        deadline = time.monotonic() + 30
        while self.port is None and time.monotonic() < deadline:
            match = re.search(r" http://127\.0\.0\.1:(\d+)/", self.errors())
            if match:
                self.port = int(match.group(1))
            elif self.process.poll() is not None:
                break
            else:
                time.sleep(0.05)
        if self.port is None:
            self.stop()
            raise RuntimeError("the server did not start: " + self.errors())
        self.url = "http://127.0.0.1:%d" % self.port

    def errors(self):
        with open(self.log_path, "rb") as log:
            return log.read().decode("utf-8", "replace")

    def stop(self):
        """SIGTERM, then the exit status (None when it had to be killed)."""
        status = self.process.poll()
        if status is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                status = self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                status = None
        self.log.close()
        self.home.cleanup()
        return status


def fetch(url, timeout=30):
    """The body of a GET on loopback, and its headers; never through a proxy."""
    opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
    with opener.open(url, timeout=timeout) as answer:
        return answer.read(), answer.headers
