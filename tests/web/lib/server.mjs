// A static file server for the site, as any static host serves it: files by path, the folder's
// index.html for a folder, the site's 404.html (status 404) for a missing address, the types a
// browser needs, gzip when the browser asks for it.
import {createReadStream, promises as fs} from 'node:fs';
import {createServer} from 'node:http';
import path from 'node:path';
import {createGzip} from 'node:zlib';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8',
};

// Serves `root` on 127.0.0.1 at `port` (0: any free one). Resolves to {url, server, setRoot},
// setRoot changing the folder served from then on.
export async function serveSite(root, port = 0) {
  let served = path.resolve(root);
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    let file = path.join(served, decodeURIComponent(url.pathname));
    if (!file.startsWith(served)) {
      response.writeHead(403).end();
      return;
    }
    let status = 200;
    try {
      if ((await fs.stat(file)).isDirectory()) file = path.join(file, 'index.html');
      await fs.access(file);
    } catch {
      file = path.join(served, '404.html');
      status = 404;
      try {
        await fs.access(file);
      } catch {
        response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
        return;
      }
    }
    const headers = {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache'};
    const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '') &&
        !file.endsWith('.png');
    if (gzip) headers['Content-Encoding'] = 'gzip';
    response.writeHead(status, headers);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    const stream = createReadStream(file);
    (gzip ? stream.pipe(createGzip({level: 9})) : stream).pipe(response);
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {url, server, setRoot: (next) => { served = path.resolve(next); }};
}
