// Makes the shared widgets and popups known to templates.
#pragma once

void RegisterCommonComponents();
