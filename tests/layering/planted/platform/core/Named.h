#pragma once

// Kestoria: a runtime header that names the game.
