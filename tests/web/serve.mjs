// Serves the site on localhost and prints its address: node serve.mjs [SITE_DIR] [PORT]
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {serveSite} from './lib/server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = process.argv[2] || path.join(here, '..', '..', 'build-web', 'site');
const portText = process.argv[3] || '8080';
// A port is a whole number from 0 (any free one) to 65535; anything else is refused, not
// read as some other port.
if (!/^[0-9]{1,5}$/.test(portText) || Number(portText) > 65535) {
  console.error(`serve.mjs: not a port: '${portText}' (a number from 0 to 65535)`);
  process.exit(2);
}
process.on('uncaughtException', (error) => {
  if (error.code !== 'EADDRINUSE' && error.code !== 'EACCES') throw error;
  console.error(`serve.mjs: cannot serve on port ${portText}: ${error.message}`);
  process.exit(1);
});
const {url} = await serveSite(root, Number(portText));
console.log(`Varnodel: ${url}  (Ctrl+C で終了 / Ctrl+C to stop)`);
