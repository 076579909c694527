#pragma once

// Makes the window readable by assistive technology (screen readers): a form is announced as a
// window named by its caption; a label with an accessible name (a result, named after its
// caption) as that name, with its text as the value; any other label by its text. Call once,
// after the application object exists and before the first window is built.
void InstallAccessibility();
