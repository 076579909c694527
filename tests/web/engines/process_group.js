// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A browser's driver and every process it starts (the browser, its web and network processes),
// ended together: a process left behind may still write into the browser's folders while they
// are removed or opened by the next launch.

// stopGroup(child): child was spawned with detached: true, so it leads a process group of its
// own. Sends SIGTERM to the group, then SIGKILL after graceMs; resolves once no process of the
// group is left, rejects if one still is after another graceMs.
export async function stopGroup(child, graceMs = 5000) {
  const signal = (name) => {
    try {
      process.kill(-child.pid, name);
      return true;
    } catch (error) {
      if (error.code === 'ESRCH') return false;
      throw error;
    }
  };
  const gone = async (ms) => {
    for (const end = Date.now() + ms; Date.now() < end;) {
      if (!signal(0)) return true;
      await new Promise((resolve) => { setTimeout(resolve, 50); });
    }
    return !signal(0);
  };
  if (!signal('SIGTERM') || (await gone(graceMs))) return;
  signal('SIGKILL');
  if (!(await gone(graceMs))) throw new Error(`processes of group ${child.pid} are still running after SIGKILL`);
}
