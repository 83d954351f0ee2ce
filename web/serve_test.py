#!/usr/bin/env python3
"""web/serve.py as a browser meets it: the headers a static host should send,
gzip when asked, revalidation, and nothing outside the site folder.

LAGORAL_GENERATE_PAGE names lagoral-generate-page, which writes the page
(index.html with its Content-Security-Policy, the manifest) into a fresh
site; the other files are copied from the sources, or stand in for the
built ones.
"""
import email.utils
import gzip
import http.client
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SERVE = os.path.join(SOURCE, 'web', 'serve.py')
HEADERS = ('Content-Security-Policy', 'X-Content-Type-Options', 'Referrer-Policy')


class ServedSite(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        generate = os.environ.get('LAGORAL_GENERATE_PAGE')
        if not generate:
            raise unittest.SkipTest('LAGORAL_GENERATE_PAGE is not set')
        cls.root = tempfile.mkdtemp(prefix='lagoral-serve-')
        cls.addClassCleanup(shutil.rmtree, cls.root)
        cls.site = os.path.join(cls.root, 'site')
        os.mkdir(cls.site)
        subprocess.run([generate, cls.site, os.path.join(SOURCE, 'resources')], check=True)
        for source, name in (('web/sw.js', 'sw.js'), ('web/lagoral.css', 'lagoral.css'),
                             ('web/lagoral.mjs', 'lagoral.mjs'),
                             ('resources/lagoral-icon-32.png', 'lagoral-icon-32.png'),
                             ('resources/plants.bmp', 'plants.bmp')):
            shutil.copy(os.path.join(SOURCE, source), os.path.join(cls.site, name))
        with open(os.path.join(cls.site, 'lagoral_core_module.wasm'), 'wb') as f:
            f.write(b'\0asm\1\0\0\0' + bytes(4000))
        # Beside the site, not in it.
        with open(os.path.join(cls.root, 'secret.txt'), 'w') as f:
            f.write('not served')

        cls.server = subprocess.Popen([sys.executable, SERVE, cls.site, '0'],
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        cls.addClassCleanup(cls.server.wait, 10)
        cls.addClassCleanup(cls.server.terminate)
        first = cls.server.stdout.readline()
        cls.port = int(re.search(r'localhost:(\d+)/', first).group(1))

    def fetch(self, path, method='GET', **headers):
        connection = http.client.HTTPConnection('127.0.0.1', self.port, timeout=10)
        self.addCleanup(connection.close)
        connection.request(method, path, headers=headers)
        response = connection.getresponse()
        return response, response.read()

    def file(self, name):
        with open(os.path.join(self.site, name), 'rb') as f:
            return f.read()

    def test_security_headers_on_every_answer(self):
        for path in ('/', '/index.html', '/lagoral.mjs', '/lagoral_core_module.wasm',
                     '/lagoral-icon-32.png', '/missing.txt'):
            with self.subTest(path=path):
                response, _ = self.fetch(path)
                self.assertEqual(response.getheader('X-Content-Type-Options'), 'nosniff')
                self.assertEqual(response.getheader('Referrer-Policy'), 'no-referrer')
                self.assertIn("frame-ancestors 'none'",
                              response.getheader('Content-Security-Policy'))

    # The header is the page's own policy, and forbids framing, which the
    # page's meta element cannot.
    def test_policy_is_the_pages_with_frame_ancestors(self):
        page = self.file('index.html').decode()
        meta = re.search(r'<meta http-equiv="Content-Security-Policy" content="([^"]*)">', page)
        self.assertIsNotNone(meta)
        response, _ = self.fetch('/')
        self.assertEqual(response.getheader('Content-Security-Policy'),
                         meta.group(1) + "; frame-ancestors 'none'")

    def test_types_the_page_needs(self):
        for path, kind in (('/', 'text/html; charset=utf-8'),
                           ('/lagoral.mjs', 'text/javascript; charset=utf-8'),
                           ('/lagoral_core_module.wasm', 'application/wasm'),
                           ('/lagoral.webmanifest', 'application/manifest+json'),
                           ('/plants.bmp', 'image/bmp')):
            with self.subTest(path=path):
                self.assertEqual(self.fetch(path)[0].getheader('Content-Type'), kind)

    def test_gzip_when_asked_for_the_files_that_shrink(self):
        for path, name in (('/', 'index.html'), ('/lagoral.css', 'lagoral.css'),
                           ('/sw.js', 'sw.js'), ('/lagoral_core_module.wasm',
                                                 'lagoral_core_module.wasm'),
                           ('/plants.bmp', 'plants.bmp')):
            with self.subTest(path=path):
                response, body = self.fetch(path, **{'Accept-Encoding': 'br, gzip;q=0.8'})
                self.assertEqual(response.getheader('Content-Encoding'), 'gzip')
                self.assertEqual(response.getheader('Vary'), 'Accept-Encoding')
                self.assertEqual(int(response.getheader('Content-Length')), len(body))
                self.assertLess(len(body), len(self.file(name)))
                self.assertEqual(gzip.decompress(body), self.file(name))
                for refusal in ({}, {'Accept-Encoding': 'gzip;q=0'},
                                {'Accept-Encoding': 'identity'}):
                    response, body = self.fetch(path, **refusal)
                    self.assertIsNone(response.getheader('Content-Encoding'), refusal)
                    self.assertEqual(body, self.file(name), refusal)
        # Compressed already.
        response, body = self.fetch('/lagoral-icon-32.png', **{'Accept-Encoding': 'gzip'})
        self.assertIsNone(response.getheader('Content-Encoding'))
        self.assertEqual(body, self.file('lagoral-icon-32.png'))

    # Every file is revalidated: the names carry no version.
    def test_cache_control_for_a_service_worker_app(self):
        for path in ('/', '/index.html', '/sw.js', '/lagoral.webmanifest', '/lagoral.mjs',
                     '/lagoral_core_module.wasm', '/lagoral-icon-32.png'):
            with self.subTest(path=path):
                self.assertEqual(self.fetch(path)[0].getheader('Cache-Control'), 'no-cache')

    def test_revalidation_answers_not_modified(self):
        response, _ = self.fetch('/lagoral.css', **{'Accept-Encoding': 'gzip'})
        packed_tag = response.getheader('ETag')
        plain, _ = self.fetch('/lagoral.css')
        plain_tag = plain.getheader('ETag')
        self.assertNotEqual(packed_tag, plain_tag)

        again, body = self.fetch('/lagoral.css', **{'Accept-Encoding': 'gzip',
                                                    'If-None-Match': packed_tag})
        self.assertEqual((again.status, body), (304, b''))
        self.assertEqual(again.getheader('ETag'), packed_tag)
        self.assertEqual(again.getheader('Cache-Control'), 'no-cache')
        # The other encoding's tag does not match.
        self.assertEqual(self.fetch('/lagoral.css', **{'If-None-Match': packed_tag})[0].status,
                         200)
        since = plain.getheader('Last-Modified')
        self.assertEqual(self.fetch('/lagoral.css', **{'If-Modified-Since': since})[0].status, 304)

        # A file that changes gets a new tag.
        path = os.path.join(self.site, 'changing.txt')
        with open(path, 'w') as f:
            f.write('one')
        first, _ = self.fetch('/changing.txt')
        with open(path, 'w') as f:
            f.write('two, longer')
        later = email.utils.formatdate(os.stat(path).st_mtime + 5, usegmt=True)
        os.utime(path, (os.stat(path).st_atime, os.stat(path).st_mtime + 5))
        second, body = self.fetch('/changing.txt', **{'If-None-Match': first.getheader('ETag')})
        self.assertEqual((second.status, body), (200, b'two, longer'))
        self.assertEqual(second.getheader('Last-Modified'), later)

    def test_head_gives_the_headers_without_the_body(self):
        got, body = self.fetch('/lagoral.mjs', **{'Accept-Encoding': 'gzip'})
        head, nothing = self.fetch('/lagoral.mjs', 'HEAD', **{'Accept-Encoding': 'gzip'})
        self.assertEqual(nothing, b'')
        for name in ('Content-Length', 'Content-Encoding', 'ETag', 'Content-Security-Policy'):
            self.assertEqual(head.getheader(name), got.getheader(name), name)

    def test_nothing_outside_the_site(self):
        for path in ('/../secret.txt', '/%2e%2e/secret.txt', '/..%2fsecret.txt'):
            with self.subTest(path=path):
                response, body = self.fetch(path)
                self.assertEqual(response.status, 404)
                self.assertNotIn(b'not served', body)

    # The README's hosting notes give the headers this server sends.
    def test_readme_gives_the_same_headers(self):
        with open(os.path.join(SOURCE, 'README.md'), encoding='utf-8') as f:
            readme = f.read()
        documented = dict(re.findall(
            r'^    (Content-Security-Policy|X-Content-Type-Options|Referrer-Policy|Cache-Control): '
            r'(.+)$', readme, re.MULTILINE))
        self.assertEqual(set(documented), set(HEADERS) | {'Cache-Control'})
        response, _ = self.fetch('/')
        for name, value in documented.items():
            self.assertEqual(response.getheader(name), value, name)


if __name__ == '__main__':
    unittest.main()
