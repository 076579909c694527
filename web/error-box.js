// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The error box: a modal dialog titled "Error" with the error icon, the message with a full stop
// added, and one OK button (Enter, Space or Escape close it too). The message is shown as
// text, so markup typed into a field is shown as typed.

// message with "." appended when the code of its last character is above that of ".":
//   "'' is not a valid floating point value" -> "'' is not a valid floating point value."
//   "Done." -> "Done."   "Stop!" -> "Stop!"   "Why?" -> "Why?."   "'x'" -> "'x'"   "" -> ""
export function withFullStop(message) {
  return message !== '' && message.charCodeAt(message.length - 1) > '.'.charCodeAt(0)
    ? `${message}.`
    : message;
}

export function showError(dialog, message) {
  dialog.querySelector('#error-message').textContent = withFullStop(message);
  dialog.showModal();
  // OK has the focus, as the box's one button, so that Enter and Space close it: a browser may
  // give a dialog's first focus to a text that scrolls (Firefox does to the message).
  dialog.querySelector('.ok').focus();
}
