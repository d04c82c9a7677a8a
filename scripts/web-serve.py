#!/usr/bin/python3
"""Serves the web build on 127.0.0.1 as a static host would: the .wasm, .data
and .js from their .gz copies with Content-Encoding: gzip, the wasm type that
streaming compilation needs, and an ETag and Last-Modified on every file so
that an unchanged one is not sent again.

usage: web-serve.py DIR [PORT]   (0 or no port: any free one; the chosen port
is printed on the first line of standard output)
"""
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".js": "text/javascript", ".webmanifest": "application/manifest+json",
                      ".svg": "image/svg+xml"}
    # Bytes of response bodies sent, for the test's second-visit count.
    body_bytes = 0

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            return super().send_head()
        gz = path + ".gz"
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        sent = gz if accepts and os.path.isfile(gz) else path
        try:
            f = open(sent, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        st = os.fstat(f.fileno())
        # Every file is revalidated (a new build may replace any of them); an
        # unchanged one costs a 304 and no body.
        etag = f'"{st.st_size:x}-{st.st_mtime_ns:x}{"-gz" if sent == gz else ""}"'
        if etag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            f.close()
            self.send_response(304)
            self.send_header("ETag", etag)
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if sent == gz:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(st.st_size))
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", self.date_time_string(st.st_mtime))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        type(self).body_bytes += st.st_size
        return f

    def log_message(self, fmt, *args):
        if os.environ.get("HS_SERVE_LOG"):
            super().log_message(fmt, *args)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    handler = functools.partial(Handler, directory=sys.argv[1])
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as httpd:
        print(httpd.server_address[1], flush=True)
        httpd.serve_forever()


if __name__ == "__main__":
    main()
