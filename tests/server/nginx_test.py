"""Two instances behind Debian's nginx on loopback, with the nginx example the
package installs: TLS ends at nginx, which balances over both; both serve,
and equal queries give equal bytes whichever instance answers. nginx runs as
a child of this test, from a folder of its own, on free ports. Skipped (77)
where nginx or openssl is missing.

Usage: nginx_test.py QUADCARDS_BINARY NGINX_EXAMPLE
"""

import os
import re
import shutil
import socket
import ssl
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

from serving import SKIPPED, Serving, fetch

NGINX = shutil.which("nginx") or next(
    (path for path in ("/usr/sbin/nginx",) if os.access(path, os.X_OK)), None)
OPENSSL = shutil.which("openssl")
if NGINX is None or OPENSSL is None:
    print("SKIPPED: no %s here to put in front of the server" %
          " or ".join(name for name, path in (("nginx", NGINX), ("openssl", OPENSSL))
                      if path is None))
    sys.exit(SKIPPED)

PROGRAM, EXAMPLE = sys.argv[1], sys.argv[2]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def configuration(folder, instances, https, http):
    """The example with this test's ports, certificate and folders."""
    with open(EXAMPLE, encoding="utf-8") as example:
        text = example.read()
    text = text.replace("127.0.0.1:8081", "127.0.0.1:%d" % instances[0].port)
    text = text.replace("127.0.0.1:8082", "127.0.0.1:%d" % instances[1].port)
    text = re.sub(r"listen 443\b", "listen 127.0.0.1:%d" % https, text)
    text = re.sub(r"listen 80\b", "listen 127.0.0.1:%d" % http, text)
    text = text.replace("/etc/ssl/certs/quadcards.pem", os.path.join(folder, "cert.pem"))
    text = text.replace("/etc/ssl/private/quadcards.key", os.path.join(folder, "key.pem"))
    site = os.path.join(folder, "quadcards.conf")
    with open(site, "w", encoding="utf-8") as out:
        out.write(text)
    temporary = "\n".join("    %s_temp_path %s;" % (kind, os.path.join(folder, kind))
                          for kind in ("client_body", "proxy", "fastcgi", "uwsgi", "scgi"))
    main = os.path.join(folder, "nginx.conf")
    with open(main, "w", encoding="utf-8") as out:
        out.write("""daemon off;
master_process off;
pid %(folder)s/nginx.pid;
error_log %(folder)s/error.log warn;
events { worker_connections 64; }
http {
    access_log %(folder)s/access.log;
%(temporary)s
    include %(site)s;
}
""" % dict(folder=folder, temporary=temporary, site=site))
    return main


def start_nginx(folder, instances):
    """nginx on free ports, and the ports; None when it would not start."""
    subprocess.run([OPENSSL, "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", os.path.join(folder, "key.pem"),
                    "-out", os.path.join(folder, "cert.pem")],
                   check=True, capture_output=True)
    for _ in range(3):  # a free port may be taken meanwhile
        https, http = free_port(), free_port()
        main = configuration(folder, instances, https, http)
        process = subprocess.Popen([NGINX, "-p", folder, "-c", main, "-e",
                                    os.path.join(folder, "error.log")],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and process.poll() is None:
            try:
                socket.create_connection(("127.0.0.1", https), timeout=1).close()
                return process, https, http
            except OSError:
                time.sleep(0.05)
        if process.poll() is None:
            process.terminate()
        process.wait()
    with open(os.path.join(folder, "error.log"), encoding="utf-8", errors="replace") as log:
        print(log.read())
    return None


def through(opener, url):
    with opener.open(url, timeout=30) as answer:
        return answer.read(), answer.headers


def main():
    instances = [Serving(PROGRAM), Serving(PROGRAM)]
    folder = tempfile.TemporaryDirectory(prefix="quadcards-nginx-")
    nginx = None
    try:
        started = start_nginx(folder.name, instances)
        check(started is not None, "nginx starts with the example")
        if started is None:
            return 1
        nginx, https, http = started
        context = ssl.create_default_context(cafile=os.path.join(folder.name, "cert.pem"))
        opener = urllib.request.build_opener(urllib.request.ProxyHandler({}),
                                             urllib.request.HTTPSHandler(context=context))
        front = "https://127.0.0.1:%d" % https

        # Plain HTTP is sent to HTTPS.
        plain = urllib.request.build_opener(urllib.request.ProxyHandler({}),
                                            NoRedirect())
        try:
            plain.open("http://127.0.0.1:%d/count" % http, timeout=30)
            check(False, "plain HTTP is redirected")
        except urllib.error.HTTPError as answer:
            check(answer.code == 301 and answer.headers["Location"].startswith("https://"),
                  "plain HTTP is redirected to HTTPS: %s" % answer.code)

        for target in ("/set.pdf?sheets=4&set=3&answers=separate",
                       "/set.odt?sheets=2&kind=roots&answers=solutions&name-line",
                       "/set.json?sheets=5", "/page/2.png?sheets=2&dpi=48", "/count?sheets=9",
                       "/"):
            direct = [fetch(server.url + target) for server in instances]
            check(direct[0][0] == direct[1][0], "both instances give the same bytes: " + target)
            check(direct[0][1]["ETag"] == direct[1][1]["ETag"],
                  "both instances give the same tag: " + target)
            for _ in range(4):  # round robin: twice from each
                body, headers = through(opener, front + target)
                check(body == direct[0][0], "nginx gives the instances' bytes: " + target)
                check(headers["ETag"] == direct[0][1]["ETag"], "nginx keeps the tag: " + target)
                check(headers["Content-Security-Policy"] is not None,
                      "nginx keeps the security headers: " + target)
        # Both served through nginx: each wrote access lines of the requests nginx passed.
        for number, server in enumerate(instances, 1):
            passed = server.errors().count('"GET /set.pdf?sheets=4&set=3&answers=separate ')
            check(passed >= 2, "instance %d served through nginx: %d" % (number, passed))
    finally:
        if nginx is not None:
            nginx.terminate()
            nginx.wait(timeout=30)
        statuses = [server.stop() for server in instances]
        folder.cleanup()
    check(statuses == [0, 0], "both instances end with status 0: %s" % statuses)
    if failures:
        print("%d failed" % len(failures))
        return 1
    print("OK")
    return 0


class NoRedirect(urllib.request.HTTPRedirectHandler):
    def redirect_request(self, *arguments):
        return None


if __name__ == "__main__":
    sys.exit(main())
