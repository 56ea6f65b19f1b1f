#!/usr/bin/env python3
"""Serves the browser build (build-web/site, or the folder given) on 127.0.0.1 and prints the
address. The module is unthreaded, so no cross-origin isolation headers are needed; every
answer says not to cache, so a rebuilt module is picked up by a reload."""
import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".js": "text/javascript", ".html": "text/html; charset=utf-8"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_message(self, format, *args):
        if os.environ.get("PROUD_SERVE_QUIET") != "1":
            super().log_message(format, *args)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build-web", "site")
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", nargs="?", default=root)
    parser.add_argument("--port", type=int, default=8080, help="0 picks a free port")
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.folder, "proud.js")):
        sys.exit(f"serve-web: no browser build in {options.folder} (build it with ./run.sh --web)")
    handler = functools.partial(Handler, directory=options.folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler) as server:
        print(f"serve-web: http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
