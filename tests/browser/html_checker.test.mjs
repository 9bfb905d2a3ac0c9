// The published markup as W3C's Nu Html Checker reads it: no errors.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { cli, outputFolder, publishBar, temporarySite } from './support.mjs';

// The package exports the path of its jar; Java comes from the system.
const vnuJar = String(createRequire(import.meta.url)('vnu-jar'));
let site;

before(() => {
  site = temporarySite();
});

after(() => fs.rmSync(site, { recursive: true, force: true }));

// The checker's errors for each page, as "page:line: message".
function checkerErrors(pages) {
  const run = spawnSync('java', ['-jar', vnuJar, '--errors-only', '--format', 'json', ...pages], { encoding: 'utf8' });
  assert.equal(run.error, undefined, `java runs the checker: ${run.error}`);
  const report = JSON.parse(run.stderr);
  fs.writeFileSync(path.join(outputFolder, 'html-checker.json'), JSON.stringify(report, null, 2));
  assert.ok(Array.isArray(report.messages), run.stderr);
  return report.messages.map((m) => `${m.url}:${m.lastLine}: ${m.message}`);
}

test('the published sample page has no markup errors', () => {
  const demo = path.join(site, 'demo');
  execFileSync(cli, ['publish', '--demo', demo], { stdio: 'pipe' });
  const page = path.join(demo, 'index.html');
  assert.ok(fs.readFileSync(page, 'utf8').includes('navbar-toggle'), 'the page holds the bar');
  assert.deepEqual(checkerErrors([page]), []);
});

test('a bar whose texts hold an emoji, quotes, "&" and "<" has no markup errors', () => {
  const caption = 'Launch \u{1F680} "now" & <soon>';
  const address = publishBar(site, 'texts', {
    m_strMobileTitle: 'Menu "Main" & more',
    m_aButtons: [
      // A quote in an address is an attribute's end no longer, but still no
      // valid address character, so the links hold none.
      { m_strText: caption, m_strIcon: 'rocket', m_aItems: [{ m_strURL: './a.html?q=x&r=1', m_strTarget: 'the "main" window' }] },
      { m_strText: `${caption} 2`, m_aItems: [{ m_strText: 'One', m_strIcon: 'star" onclick="x' }, { m_strText: 'Two', m_strURL: '#b' }] },
    ],
  });
  const page = path.join(site, address);
  const html = fs.readFileSync(page, 'utf8');
  assert.ok(html.includes('Launch &#128640; "now" &amp; &lt;soon&gt;'), 'the caption is in the page');
  assert.deepEqual(checkerErrors([page]), []);
});
