// axe-core's findings on the sample page with the default bar, at both
// widths, kept in test-output/axe.json for the record.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { execFileSync } from 'node:child_process';
import { cli, closeAll, launchBrowser, openPage, outputFolder, repoRoot, serve, temporarySite } from './support.mjs';

let site, server, browser, address;

before(async () => {
  site = temporarySite();
  execFileSync(cli, ['publish', '--demo', path.join(site, 'demo')], { stdio: 'pipe' });
  address = '/demo/index.html';
  server = await serve(site);
  browser = await launchBrowser();
});

after(() => closeAll(browser, server, site));

test('axe-core checks the sample page and its findings are recorded', async () => {
  const findings = {};
  for (const width of [1024, 400]) {
    const page = await openPage(browser, server.origin, address, width);
    await page.addScriptTag({ path: path.join(repoRoot, 'node_modules', 'axe-core', 'axe.min.js') });
    const result = await page.evaluate(() => window.axe.run(document));
    assert.ok(result.passes.length > 0, 'axe ran its rules');
    findings[`${width}px`] = result.violations.map((v) => ({
      id: v.id, impact: v.impact, help: v.help, nodes: v.nodes.map((n) => n.target.join(' ')),
    }));
    await page.close();
  }
  fs.writeFileSync(path.join(outputFolder, 'axe.json'), JSON.stringify(findings, null, 2) + '\n');
});
