#pragma once
// Makes the library's controls known to the form reader, with their published
// properties, so that forms holding them can be read. Programs call it before they
// create such a form.
void RegisterControlClasses();
