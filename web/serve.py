#!/usr/bin/env python3
"""Serves the web page's site folder at http://localhost:PORT (default 8080).

    web/serve.py SITE_DIR [PORT]

Serves it as a static host should (the README's hosting notes give the same
headers): the types the page's files need whatever the system's MIME list
holds; gzip for the files that shrink, to a client that asks for it; every
file revalidated (Cache-Control: no-cache, with ETag and Last-Modified), as
the file names carry no version and the service worker fetches a new version
through the browser's cache; and the security headers, the page's
Content-Security-Policy with frame-ancestors (which only a header can give).
PORT 0 takes a free port; the first line printed names it. The service
worker runs on localhost; any other host must serve the folder over HTTPS.
"""
import email.utils
import functools
import gzip
import hashlib
import http.server
import io
import os
import sys
import threading

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.woff': 'font/woff',
    '.webmanifest': 'application/manifest+json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.bmp': 'image/bmp',
    '.md': 'text/plain; charset=utf-8',
    '.txt': 'text/plain; charset=utf-8',
}

# Worth compressing: text, the WebAssembly and the uncompressed bitmaps. PNG
# and WOFF are compressed already.
COMPRESSIBLE = {'.html', '.css', '.mjs', '.js', '.wasm', '.webmanifest', '.svg', '.bmp',
                '.md', '.txt'}

# The page's own policy (its meta element, web/generate_page.cpp), and
# frame-ancestors, which a meta element cannot give: no site may frame the page.
CONTENT_SECURITY_POLICY = (
    "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
    "img-src 'self'; font-src 'self'; connect-src 'self'; manifest-src 'self'; "
    "worker-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'")

SECURITY_HEADERS = (
    ('Content-Security-Policy', CONTENT_SECURITY_POLICY),
    ('X-Content-Type-Options', 'nosniff'),
    # The page fetches nothing from elsewhere and links nowhere: no address
    # (with its tank in the fragment) leaves it.
    ('Referrer-Policy', 'no-referrer'),
)

# Stored by the browser but asked for again every time (a 304 when it is
# unchanged). The page, the service worker and the manifest must be: they
# say which version is current. The other files could live longer only if
# their names changed with their content, which they do not; and the service
# worker's install reads them through the browser's cache, where a stale
# copy would join a new version.
CACHE_CONTROL = 'no-cache'


class Variants:
    """Each file's bytes, gzipped bytes and tags, kept while it is unchanged."""

    def __init__(self):
        self._lock = threading.Lock()
        self._known = {}

    def get(self, path, stat):
        key = (path, stat.st_mtime_ns, stat.st_size)
        with self._lock:
            found = self._known.get(key)
        if found:
            return found
        with open(path, 'rb') as f:
            body = f.read()
        tag = hashlib.sha256(body).hexdigest()[:20]
        packed = None
        if os.path.splitext(path)[1] in COMPRESSIBLE:
            packed = gzip.compress(body, compresslevel=9, mtime=0)
        found = (body, packed, tag)
        with self._lock:
            self._known = {k: v for k, v in self._known.items() if k[0] != path}
            self._known[key] = found
        return found


def accepts_gzip(header):
    """Whether an Accept-Encoding header takes gzip ("gzip;q=0" refuses it)."""
    for item in (header or '').split(','):
        name, _, params = item.strip().partition(';')
        if name.strip().lower() not in ('gzip', 'x-gzip'):
            continue
        q = params.strip().lower().replace(' ', '')
        try:
            return not (q.startswith('q=') and float(q[2:]) == 0)
        except ValueError:
            return False
    return False


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def __init__(self, *args, variants, **kwargs):
        self.variants = variants
        super().__init__(*args, **kwargs)

    def end_headers(self):
        for name, value in SECURITY_HEADERS:
            self.send_header(name, value)
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split('?', 1)[0].split('#', 1)[0].endswith('/'):
                return super().send_head()  # the redirect to the folder's address
            path = os.path.join(path, 'index.html')
        try:
            stat = os.stat(path)
            if not os.path.isfile(path):
                raise FileNotFoundError(path)
            body, packed, tag = self.variants.get(path, stat)
        except OSError:
            self.send_error(404, 'File not found')
            return None

        encoding = 'gzip' if packed is not None and accepts_gzip(
            self.headers.get('Accept-Encoding')) else None
        etag = f'"{tag}-gzip"' if encoding else f'"{tag}"'
        modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
        if self.unchanged(etag, stat.st_mtime):
            self.send_response(304)
            self.caching_headers(etag, modified, packed is not None)
            self.end_headers()
            return None
        content = packed if encoding else body
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Length', str(len(content)))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.caching_headers(etag, modified, packed is not None)
        self.end_headers()
        return io.BytesIO(content)

    def caching_headers(self, etag, modified, varies):
        self.send_header('Cache-Control', CACHE_CONTROL)
        self.send_header('ETag', etag)
        self.send_header('Last-Modified', modified)
        if varies:
            self.send_header('Vary', 'Accept-Encoding')

    def unchanged(self, etag, mtime):
        match = self.headers.get('If-None-Match')
        if match is not None:
            return any(t.strip() in (etag, f'W/{etag}', '*') for t in match.split(','))
        since = self.headers.get('If-Modified-Since')
        if since:
            try:
                return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
            except (TypeError, ValueError, OverflowError):
                return False
        return False


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8080
    handler = functools.partial(Handler, directory=sys.argv[1], variants=Variants())
    with http.server.ThreadingHTTPServer(('127.0.0.1', port), handler) as server:
        print(f'Lagoral: http://localhost:{server.server_address[1]}/ (Ctrl+C ends)', flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
